/*
 * Ties a screen's close button and the back key to one MenuCloser, whose close() runs the action
 * given to closeWith.
 */
#include "screens/navigation/menu_closer.h"

#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"

namespace bristlow {

void MenuCloser::onStart()
{
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
}

void MenuCloser::close()
{
    // The back key is let go first, then listeners may save or stop things before closeAction_
    // starts to take the screen away.
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
    closing.emit();
    closeAction_();
}

MenuCloser& closeWith(Node& screen, Button& closeButton, Action closeAction)
{
    auto& closer = screen.add<MenuCloser>(std::move(closeAction));
    closeButton.clicked.connect(closer, [&closer] { closer.close(); });
    return closer;
}

MenuCloser& closeWith(const kit::ScreenFrame& frame, Action closeAction)
{
    return closeWith(frame.root, frame.closeButton, std::move(closeAction));
}

} // namespace bristlow
