#include "app/window_keys.h"

#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "session/api/running_game.h"

namespace bristlow {

void WindowKeys::onUpdate()
{
    const bool inGame = IRunningGame::current.get() != nullptr;
    // Each press toggles, so that two in one slow frame leave the window as it was.
    const int toggles = Input::timesPressed(Key::FULLSCREEN) + (inGame ? 0 : Input::timesPressed(Key::ALT_CONFIRM));
    for (int toggle = 0; toggle < toggles; ++toggle)
        ports().display->toggleFullscreen();
}

} // namespace bristlow
