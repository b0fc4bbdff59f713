#include "engine/input/main_button.h"

#include "engine/core/log.h"
#include "engine/input/key.h"
#include "engine/widgets/button.h"

namespace bristlow {
namespace {

/// A button that would not take the press is not said to be pressed.
bool takesPress(const PointerHandler& handler)
{
    const auto* button = dynamic_cast<const Button*>(&handler);
    return !button || button->isInteractable();
}

} // namespace

void MainButton::onUpdate()
{
    if (!Input::wasPressed(Key::CONFIRM))
        return;
    auto* button = node().get<PointerHandler>();
    if (!button || !Input::reaches(node().screenRect().center(), node()))
        return;
    // Used up, so that a button that this one brings on screen at once is not pressed as well.
    Input::takePress(Key::CONFIRM);
    if (isLogging(LogLevel::DEBUG) && takesPress(*button))
        logDebug("Enter or Space presses {}", node().name());
    button->tapMiddle();
}

} // namespace bristlow
