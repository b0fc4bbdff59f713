// Lets the back key press a screen's way out, as a click on its middle would: the close button of a panel, or the
// "No, thanks" of an offer. On the button's own node.
#pragma once

#include "engine/scene/component.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class BackKeyButton : public Component, public IAndroidBackButtonHandler {
public:
    void handleAndroidBackButtonPress() override;
    /// The registration goes with the button.
    bool removeHandlerAfterBackButtonHandled() const override { return false; }

private:
    void onStart() override;
    void onDestroy() override;
};

} // namespace bristlow
