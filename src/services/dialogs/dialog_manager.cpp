/*
 * Passes each request for a pop-up on to the dialog object created in onCreate, and makes itself
 * reachable through currentDialogManager. Without that object a request is dropped and none of its
 * actions run. showLocalizedMessage adds the lookup of the texts for callers that have only keys.
 */
#include "services/dialogs/dialog_manager.h"

#include "services/dialogs/cross_platform_dialog.h"
#include "services/localized.h"

namespace bristlow {

void DialogManager::onCreate()
{
    // The handle is static, so if a second manager is created, it takes over from the first.
    currentDialogManager = this;
    // The manager is the sole owner, so boxes still waiting in the queue go when it does.
    delegateDialog = std::make_unique<CrossPlatformDialog>();
}

void DialogManager::showMessageBox(Text title, Text message, Text ok, Action okCallback)
{
    if (delegateDialog)
        delegateDialog->showMessageBox(title, message, ok, std::move(okCallback));
}

void DialogManager::showDialogBox(Text title, Text message, Text yes, Text no, Action okCallback, Action cancelCallback)
{
    if (delegateDialog)
        delegateDialog->showDialogBox(title, message, yes, no, std::move(okCallback), std::move(cancelCallback));
}

void DialogManager::showRateUsMessage(Text title, Text message, Text yes, Text later, Text no, Action rateCallback,
                                      Action cancelCallback, Action remindLaterCallback)
{
    if (delegateDialog)
        delegateDialog->showRateUsMessage(title, message, yes, later, no, std::move(rateCallback),
                                          std::move(cancelCallback), std::move(remindLaterCallback));
}

void showLocalizedMessage(const std::string& titleKey, const std::string& messageKey, Action okCallback)
{
    // Without a manager okCallback is not run either, so a caller must not rely on it to carry on.
    if (DialogManager::currentDialogManager)
        DialogManager::currentDialogManager->showMessageBox(localized(titleKey), localized(messageKey),
                                                            std::move(okCallback));
}

} // namespace bristlow
