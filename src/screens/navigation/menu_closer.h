// Gives a menu screen its way out: its close button and the back key both do the same thing. In a template:
//     closeWith(frame, CommonButtonHandlers::onAboutScreenCloseButtonClick);
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class Button;
namespace kit {
struct ScreenFrame;
}

class MenuCloser : public Component, public IAndroidBackButtonHandler {
public:
    /// Emitted just before the screen closes, for whatever it must stop or save.
    Signal<> closing;

    explicit MenuCloser(Action closeAction) : closeAction_(std::move(closeAction)) {}

    void close();
    void handleAndroidBackButtonPress() override { close(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onStart() override;

    Action closeAction_;
};

MenuCloser& closeWith(Node& screen, Button& closeButton, Action closeAction);
MenuCloser& closeWith(const kit::ScreenFrame& frame, Action closeAction);

} // namespace bristlow
