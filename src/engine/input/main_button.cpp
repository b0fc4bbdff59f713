#include "engine/input/main_button.h"

#include "engine/core/log.h"
#include "engine/input/key.h"

namespace bristlow {

void MainButton::onUpdate()
{
    if (!Input::wasPressed(Key::CONFIRM))
        return;
    auto* button = node().get<PointerHandler>();
    if (!button || !Input::reaches(node().screenRect().center(), node()))
        return;
    // Used up, so that a button that this one brings on screen at once is not pressed as well.
    Input::takePress(Key::CONFIRM);
    // A dimmed button is not said to be pressed.
    if (isLogging(LogLevel::DEBUG) && button->takesPress())
        logDebug("Enter or Space presses {}", node().name());
    button->tapMiddle();
}

} // namespace bristlow
