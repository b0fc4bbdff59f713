/*
 * Supplies the usual button words for callers that bring none, then hands over to the fuller
 * overload, so a subclass has to write only that one.
 */
#include "services/dialogs/dialog.h"

#include "services/localized.h"

namespace bristlow {

void IDialog::showMessageBox(Text title, Text message, Action okCallback)
{
    showMessageBox(title, message, localized("ok"), std::move(okCallback));
}

void IDialog::showDialogBox(Text title, Text message, Action okCallback, Action cancelCallback)
{
    showDialogBox(title, message, localized("yes"), localized("no"), std::move(okCallback), std::move(cancelCallback));
}

void IDialog::showRateUsMessage(Text title, Text message, Action rateCallback, Action cancelCallback,
                                Action remindLaterCallback)
{
    // The words go yes, later, no, but the actions go rate, cancel, remind, so the second word
    // belongs to the last action.
    showRateUsMessage(title, message, localized("iRate.rate"), localized("iRate.remind"), localized("iRate.cancel"),
                      std::move(rateCallback), std::move(cancelCallback), std::move(remindLaterCallback));
}

} // namespace bristlow
