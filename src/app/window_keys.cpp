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
    if (Input::wasPressed(Key::FULLSCREEN) || (Input::wasPressed(Key::ALT_CONFIRM) && !inGame))
        ports().display->toggleFullscreen();
}

} // namespace bristlow
