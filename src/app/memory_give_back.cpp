#include "app/memory_give_back.h"

#include "engine/core/time.h"
#include "foundation/storage/z_player_prefs.h"

#include <malloc.h>

namespace bristlow {
namespace {

/// glibc gives back by itself only the top of the heap: what a screen freed below it stays the game's until asked
/// for. Asked for now and then (a give-back takes under a millisecond), it is back within seconds; a game asleep asks
/// for nothing.
constexpr float GIVE_BACK_EVERY_SECONDS = 5;

void giveBackFreedMemory(const Trackable& owner)
{
    afterUnscaledSeconds(owner, GIVE_BACK_EVERY_SECONDS, [&owner] {
        malloc_trim(0);
        giveBackFreedMemory(owner);
    });
}

/// Start-up reads nearly every saved entry once, and the names it encrypted on the way would stay through the
/// opening; the few that play asks for again are encrypted again. Once the first frame is on screen, what start-up
/// read and dropped goes back too, before the opening's pictures come.
void giveBackStartUpMemory(const Trackable& owner)
{
    afterFrames(owner, 2, [] {
        ZPlayerPrefs::forgetEncryptedNames();
        malloc_trim(0);
    });
}

} // namespace

void keepGivingMemoryBack(const Trackable& owner)
{
    giveBackFreedMemory(owner);
    giveBackStartUpMemory(owner);
}

} // namespace bristlow
