#include "platform/code_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace bristlow {
namespace {

struct Pages {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

/// Of a line of /proc/self/maps, where its code lies if it is code of such a library, only read and run.
std::optional<Pages> codeOf(std::string_view mapping, std::string_view library)
{
    const std::size_t name = mapping.rfind('/');
    if (name == std::string_view::npos || !mapping.substr(name + 1).starts_with(library) ||
        mapping.find(" r-xp ") == std::string_view::npos)
        return std::nullopt;
    Pages pages;
    const auto [startEnds, startError] = std::from_chars(mapping.data(), mapping.data() + name, pages.start, 16);
    if (startError != std::errc{} || *startEnds != '-' ||
        std::from_chars(startEnds + 1, mapping.data() + name, pages.end, 16).ec != std::errc{} ||
        pages.end <= pages.start)
        return std::nullopt;
    return pages;
}

/// Whether a page of these is the game's own copy rather than the file's, as a breakpoint that a debugger wrote: it
/// would be lost. The system's table of pages says so for each, without looking at any other mapping.
bool holdsWrittenPages(int pageTable, const Pages& pages)
{
    constexpr std::uint64_t PRESENT = std::uint64_t{1} << 63;
    constexpr std::uint64_t SWAPPED = std::uint64_t{1} << 62;
    constexpr std::uint64_t THE_FILES = std::uint64_t{1} << 61;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::array<std::uint64_t, 512> entries{};
    for (std::uintptr_t page = pages.start / pageSize; page < pages.end / pageSize;) {
        const std::size_t wanted = std::min<std::uintptr_t>(entries.size(), pages.end / pageSize - page);
        const ssize_t bytes = pread(pageTable, entries.data(), wanted * sizeof(std::uint64_t),
                                    static_cast<off_t>(page * sizeof(std::uint64_t)));
        if (bytes <= 0)
            return true;
        const auto read = static_cast<std::size_t>(bytes) / sizeof(std::uint64_t);
        if (std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(read), [](std::uint64_t entry) {
                return (entry & SWAPPED) || ((entry & PRESENT) && !(entry & THE_FILES));
            }))
            return true;
        page += read;
    }
    return false;
}

} // namespace

void giveBackCodeOf(std::string_view library)
{
    std::ifstream maps("/proc/self/maps");
    const int pageTable = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageTable < 0)
        return;
    for (std::string line; std::getline(maps, line);) {
        const auto code = codeOf(line, library);
        if (!code || holdsWrittenPages(pageTable, *code))
            continue;
        // Pages only read are the file's: let go of, they stay in the system's cache, for any other program that maps
        // them too, and are read from there again should the code run once more. Asking the system to take them back
        // instead would leave all that another program also maps.
        madvise(reinterpret_cast<void*>(code->start), // NOLINT(performance-no-int-to-ptr): the system's address
                code->end - code->start, MADV_DONTNEED);
    }
    close(pageTable);
}

} // namespace bristlow
