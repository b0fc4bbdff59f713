// The game's one way to a pop-up. Boxes wait their turn, and each keeps its own actions.
#pragma once

#include "engine/scene/component.h"
#include "services/dialogs/dialog.h"

#include <memory>

namespace bristlow {

class DialogManager : public Component, public IDialog {
public:
    static inline Handle<DialogManager> currentDialogManager;

    std::unique_ptr<IDialog> delegateDialog;

    using IDialog::showDialogBox;
    using IDialog::showMessageBox;
    using IDialog::showRateUsMessage;
    void showMessageBox(Text title, Text message, Text ok, Action okCallback) override;
    void showDialogBox(Text title, Text message, Text yes, Text no, Action okCallback, Action cancelCallback) override;
    void showRateUsMessage(Text title, Text message, Text yes, Text later, Text no, Action rateCallback,
                           Action cancelCallback, Action remindLaterCallback) override;
    bool hasStorePage() const override { return delegateDialog && delegateDialog->hasStorePage(); }

private:
    void onCreate() override;
};

/// A message box from two localization keys. Does nothing without a DialogManager.
void showLocalizedMessage(const std::string& titleKey, const std::string& messageKey, Action okCallback = {});

} // namespace bristlow
