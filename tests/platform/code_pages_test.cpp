// Code let go of: it runs again as before, is read in again as it does, and a page written since is kept.
#include "platform/code_pages.h"
#include "workbench/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

namespace bristlow {
namespace {

/// What the system counts as resident of the library's code, in kilobytes.
long residentCodeOf(std::string_view library)
{
    std::ifstream smaps("/proc/self/smaps");
    long kilobytes = 0;
    bool inCode = false;
    for (std::string line; std::getline(smaps, line);) {
        const std::string_view field = line;
        if (field.substr(0, field.find(' ')).find('-') != std::string_view::npos) {
            const std::size_t name = field.rfind('/');
            inCode = name != std::string_view::npos && field.find(" r-xp ") != std::string_view::npos &&
                     field.substr(name + 1).starts_with(library);
        } else if (inCode && field.starts_with("Rss:")) {
            kilobytes += std::stol(line.substr(4));
        }
    }
    return kilobytes;
}

/// Runs a little of the library: its code, its data, and the table through which it calls others.
int sixTimesSeven()
{
    sqlite3* database = nullptr;
    int answer = 0;
    sqlite3_open(":memory:", &database);
    sqlite3_exec(
        database, "SELECT 6 * 7",
        [](void* into, int, char** values, char**) {
            *static_cast<int*>(into) = std::stoi(values[0]);
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(database);
    return answer;
}

TEST(CodePages, CodeLetGoOfRunsAgainAsBefore)
{
    // One library by name, and every one.
    for (const std::string_view library : {"libsqlite3", ""}) {
        ASSERT_EQ(sixTimesSeven(), 42);
        ASSERT_GT(residentCodeOf("libsqlite3"), 0);

        giveBackCodeOf(library);
        EXPECT_EQ(residentCodeOf("libsqlite3"), 0) << library;
        EXPECT_EQ(sixTimesSeven(), 42);
        EXPECT_GT(residentCodeOf("libsqlite3"), 0);
    }
}

TEST(CodePages, APageWrittenSinceIsKept)
{
    const TemporaryFolder folder;
    const long page = sysconf(_SC_PAGESIZE);
    const auto path = folder.path() / "libwritten.so";
    std::ofstream(path) << std::string(2 * page, '\x90');
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(file);
    void* mapped = mmap(nullptr, 2 * page, PROT_READ | PROT_EXEC, MAP_PRIVATE, fileno(file), 0);
    std::fclose(file);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* code = static_cast<volatile unsigned char*>(mapped);
    // As a debugger sets a breakpoint.
    mprotect(mapped, page, PROT_READ | PROT_WRITE);
    code[0] = 0xCC;
    mprotect(mapped, page, PROT_READ | PROT_EXEC);

    giveBackCodeOf("libwritten");
    EXPECT_EQ(residentCodeOf("libwritten"), page / 1024);
    EXPECT_EQ(code[0], 0xCC);
    EXPECT_EQ(code[page], 0x90);
    munmap(mapped, 2 * page);
}

} // namespace
} // namespace bristlow
