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

/// Mesa's software rasteriser builds a shader with LLVM the first time that it draws with it, nearly all of them in
/// the first frames; the pages of LLVM's own code that building them read in, over ten megabytes, would stay the
/// game's for good. Asked to, the system takes back those that no other program maps; a later build reads them again.
void giveBackCompilerCode()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::string_view mapping = line;
        const std::size_t name = mapping.rfind('/');
        if (name == std::string_view::npos || !mapping.substr(name + 1).starts_with("libLLVM") ||
            mapping.find(" r-xp ") == std::string_view::npos)
            continue;
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        const auto [startEnds, startError] = std::from_chars(mapping.data(), mapping.data() + name, start, 16);
        if (startError != std::errc{} || *startEnds != '-' ||
            std::from_chars(startEnds + 1, mapping.data() + name, end, 16).ec != std::errc{} || end <= start)
            continue;
        // Code that is only read and run: handing it back loses nothing.
        void* const code = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr): the system's address
        madvise(code, end - start, MADV_PAGEOUT);
    }
}

void everySoOften(const Trackable& owner, float seconds, void (*giveBack)())
{
    afterUnscaledSeconds(owner, seconds, [&owner, seconds, giveBack] {
        giveBack();
        everySoOften(owner, seconds, giveBack);
    });
}

/// Start-up reads nearly every saved entry once, and the names it encrypted on the way would stay through the
/// opening; the few that play asks for again are encrypted again. Once the first frame is on screen, what start-up
/// read and dropped goes back too, before the opening's pictures come, and so does the code that built the shaders.
void giveBackStartUpMemory(const Trackable& owner)
{
    afterFrames(owner, 2, [] {
        ZPlayerPrefs::forgetEncryptedNames();
        giveBackFreedMemory();
        giveBackCompilerCode();
    });
}

} // namespace

void keepGivingMemoryBack(const Trackable& owner)
{
    everySoOften(owner, FREED_EVERY_SECONDS, giveBackFreedMemory);
    everySoOften(owner, COMPILER_CODE_EVERY_SECONDS, giveBackCompilerCode);
    giveBackStartUpMemory(owner);
}

} // namespace bristlow
