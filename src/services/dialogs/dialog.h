// A message, a yes/no question or the rating question. An answer runs at most one of the actions.
#pragma once

#include "engine/core/signal.h"

#include <string>

namespace bristlow {

/// Texts are ready to show, not keys. Any action may be empty; wrap one in `whileAlive` if it captures a screen.
class IDialog {
public:
    using Text = const std::string&;

    virtual ~IDialog() = default;

    virtual void showMessageBox(Text title, Text message, Text ok, Action okCallback) = 0;
    virtual void showDialogBox(Text title, Text message, Text yes, Text no, Action okCallback,
                               Action cancelCallback) = 0;
    virtual void showRateUsMessage(Text title, Text message, Text yes, Text later, Text no, Action rateCallback,
                                   Action cancelCallback, Action remindLaterCallback) = 0;
    /// Whether a yes to the rating question leads anywhere.
    virtual bool hasStorePage() const = 0;

    // With the usual words on the buttons.
    void showMessageBox(Text title, Text message, Action okCallback = {});
    void showDialogBox(Text title, Text message, Action okCallback, Action cancelCallback);
    void showRateUsMessage(Text title, Text message, Action rateCallback, Action cancelCallback,
                           Action remindLaterCallback);
};

} // namespace bristlow
