/*
 * Keeps the button's node registered for the back key from onStart to onDestroy and turns a press
 * of that key into a tap.
 */
#include "screens/navigation/back_key_button.h"

#include "engine/input/input.h"
#include "screens/navigation/android_back_button.h"

namespace bristlow {

void BackKeyButton::onStart()
{
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
}

void BackKeyButton::onDestroy()
{
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
}

void BackKeyButton::handleAndroidBackButtonPress()
{
    // A node without a PointerHandler ignores the press.
    auto* button = node().get<PointerHandler>();
    if (button)
        button->tapMiddle();
}

} // namespace bristlow
