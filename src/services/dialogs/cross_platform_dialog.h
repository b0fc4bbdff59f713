// The dialogs as boxes inside the window, one at a time and in the order they were asked for.
#pragma once

#include "services/dialogs/dialog.h"
#include "services/dialogs/dialog_box.h"

#include <deque>

namespace bristlow {

class CrossPlatformDialog : public IDialog, public Trackable {
public:
    CrossPlatformDialog();

    /// Where the game is rated. Only a web link is of use on a desktop.
    std::string storeLink;

    void showMessageBox(Text title, Text message, Text ok, Action okCallback) override;
    void showDialogBox(Text title, Text message, Text yes, Text no, Action okCallback, Action cancelCallback) override;
    /// `rateCallback` runs only once the store's page has been opened.
    void showRateUsMessage(Text title, Text message, Text yes, Text later, Text no, Action rateCallback,
                           Action cancelCallback, Action remindLaterCallback) override;
    bool hasStorePage() const override;
    /// The boxes asked for so far are still shown, but their answers do nothing.
    // Kept by design: nothing in the game calls it.
    void clearAllCallbacks() { ++timesCleared_; }

private:
    void enqueue(DialogContent content);
    Action unlessCleared(Action action) const;
    void showNext();
    void openStorePage(const Action& rateCallback) const;

    std::deque<DialogContent> waiting_;
    Handle<DialogBox> shown_;
    int timesCleared_ = 0;
};

} // namespace bristlow
