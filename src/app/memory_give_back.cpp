#include "app/memory_give_back.h"

#include "engine/core/time.h"
#include "foundation/storage/z_player_prefs.h"

#include <malloc.h>
#include <sys/mman.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace bristlow {
namespace {

/// glibc gives back by itself only the top of the heap: what a screen freed below it stays the game's until asked
/// for. Asked for now and then (a give-back takes under a millisecond), it is back within seconds; a game asleep asks
/// for nothing.
constexpr float FREED_EVERY_SECONDS = 5;
/// Looking over the compiler's code takes the system a couple of milliseconds, and it is seldom read in again.
constexpr float COMPILER_CODE_EVERY_SECONDS = 60;

void giveBackFreedMemory()
{
    malloc_trim(0);
}

/// Mesa's software rasteriser links LLVM, whose own start-up runs code all over its hundred megabytes, and builds each
/// shader with it the first time that it draws with it, nearly all of them in the first frames; LLVM's code runs at
/// no other time. The pages that either read in, some fifty megabytes, would otherwise stay the game's for good.
void giveBackCompilerCode()
{
    giveBackCodeOf("libLLVM");
}

void everySoOften(const Trackable& owner, float seconds, void (*giveBack)())
{
    afterUnscaledSeconds(owner, seconds, [&owner, seconds, giveBack] {
        giveBack();
        everySoOften(owner, seconds, giveBack);
    });
}

/// Start-up reads nearly every saved entry once, and the names it encrypted on the way would stay through the
/// opening; the few that play asks for again are encrypted again. They go before the first frame is drawn, so that
/// they are not held while the driver builds the shaders that it draws with, the game's peak. Once that frame is on
/// screen, what start-up read and dropped goes back too, before the opening's pictures come, and so does the code
/// that built the shaders.
void giveBackStartUpMemory(const Trackable& owner)
{
    afterFrames(owner, 1, ZPlayerPrefs::forgetEncryptedNames);
    afterFrames(owner, 2, [] {
        ZPlayerPrefs::forgetEncryptedNames();
        giveBackFreedMemory();
        giveBackCompilerCode();
    });
}

} // namespace

void giveBackCodeOf(std::string_view library)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::string_view mapping = line;
        const std::size_t name = mapping.rfind('/');
        if (name == std::string_view::npos || !mapping.substr(name + 1).starts_with(library) ||
            mapping.find(" r-xp ") == std::string_view::npos)
            continue;
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        const auto [startEnds, startError] = std::from_chars(mapping.data(), mapping.data() + name, start, 16);
        if (startError != std::errc{} || *startEnds != '-' ||
            std::from_chars(startEnds + 1, mapping.data() + name, end, 16).ec != std::errc{} || end <= start)
            continue;
        // Code is only read and run, so its pages are the file's: let go of, they stay in the system's cache, for
        // any other program that maps them too, and are read from there again should the code run once more. Asking
        // the system to take them back instead would leave all that another program also maps.
        void* const code = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr): the system's address
        madvise(code, end - start, MADV_DONTNEED);
    }
}

void keepGivingMemoryBack(const Trackable& owner)
{
    everySoOften(owner, FREED_EVERY_SECONDS, giveBackFreedMemory);
    everySoOften(owner, COMPILER_CODE_EVERY_SECONDS, giveBackCompilerCode);
    // What LLVM's start-up read in goes at once: the first frame's shaders read again only what building them runs.
    giveBackCompilerCode();
    giveBackStartUpMemory(owner);
}

} // namespace bristlow
