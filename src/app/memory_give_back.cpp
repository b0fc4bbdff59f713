#include "app/memory_give_back.h"

#include "engine/core/time.h"
#include "foundation/storage/z_player_prefs.h"
#include "platform/code_pages.h"

#include <malloc.h>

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

/// Start-up runs much code that play never runs again, and reads nearly every saved entry once: the names it encrypted
/// on the way would stay through the opening, and the few that play asks for again are encrypted again. Both go before
/// the first frame is drawn, so that they are not held while the driver builds the shaders that it draws with, the
/// game's peak. Once that frame is on screen, what start-up read and dropped goes back too, before the opening's
/// pictures come, and so does the code that built the shaders and drew the first frame: what the next ones run is
/// read in again, a millisecond or two in all.
void giveBackStartUpMemory(const Trackable& owner)
{
    giveBackCodeOf("");
    afterFrames(owner, 1, ZPlayerPrefs::forgetEncryptedNames);
    afterFrames(owner, 2, [] {
        ZPlayerPrefs::forgetEncryptedNames();
        giveBackFreedMemory();
        giveBackCodeOf("");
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
