/*
 * Turns requests for a message, a question or a rating into DialogContent and shows them as boxes
 * at the scene root. The three public methods all end in enqueue, which guards the actions, adds
 * the content to waiting_ and calls showNext. When a box closes, its signal calls showNext again,
 * so the queue empties itself without further calls.
 */
#include "services/dialogs/cross_platform_dialog.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/scene/templates.h"
#include "foundation/settings/application_constants.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"

namespace bristlow {

CrossPlatformDialog::CrossPlatformDialog() : storeLink(ApplicationConstants::ANDROID_RATE_US_APP_ID()) {}

void CrossPlatformDialog::showMessageBox(Text title, Text message, Text ok, Action okCallback)
{
    // There is only one answer, so closing the box gives it too.
    enqueue({title, message, {{"ok", ok, okCallback}}, okCallback});
}

void CrossPlatformDialog::showDialogBox(Text title, Text message, Text yes, Text no, Action okCallback,
                                        Action cancelCallback)
{
    // The back key says no, and each button says which key gives it.
    Action onBackKey = cancelCallback;
    // The back key's copy is made before cancelCallback is moved into the "no" answer; taken
    // afterwards, it could be empty. The order of the answers counts too, since the box puts the
    // first one forward.
    enqueue({title,
             message,
             {{"yes", yes, std::move(okCallback), localizedPlain("key.enter")},
              {"no", no, std::move(cancelCallback), localizedPlain("key.escape")}},
             std::move(onBackKey)});
}

void CrossPlatformDialog::showRateUsMessage(Text title, Text message, Text yes, Text later, Text no,
                                            Action rateCallback, Action cancelCallback, Action remindLaterCallback)
{
    // A yes does not run rateCallback directly but goes through openStorePage. Capturing the bare
    // `this` works because enqueue wraps each action in whileAlive.
    const Action rate = [this, rateCallback = std::move(rateCallback)] { openStorePage(rateCallback); };
    // The back key puts the question off, as closing the box always has.
    Action remind = remindLaterCallback;
    enqueue({title,
             message,
             {{"rate", yes, rate, localizedPlain("key.enter")},
              {"remind", later, std::move(remindLaterCallback), localizedPlain("key.escape")},
              {"decline", no, std::move(cancelCallback)}},
             std::move(remind)});
}

bool CrossPlatformDialog::hasStorePage() const
{
    // Looks only at the start of the link and minds upper and lower case, so a bare app id gives
    // false.
    return storeLink.starts_with("https://") || storeLink.starts_with("http://");
}

void CrossPlatformDialog::openStorePage(const Action& rateCallback) const
{
    // Only a page that did open runs rateCallback. The other two ways out show a message instead,
    // so the caller never hears of a rating that could not happen.
    if (!hasStorePage())
        showLocalizedMessage("thankYou", "iRate.noLink");
    else if (!ports().device->openLink(storeLink))
        showLocalizedMessage("trade.sorry", "iRate.cannotOpen");
    else if (rateCallback)
        rateCallback();
}

void CrossPlatformDialog::enqueue(DialogContent content)
{
    for (DialogContent::Answer& answer : content.answers)
        answer.action = unlessCleared(std::move(answer.action));
    content.onBackKey = unlessCleared(std::move(content.onBackKey));
    waiting_.push_back(std::move(content));
    showNext();
}

Action CrossPlatformDialog::unlessCleared(Action action) const
{
    // The count is copied when the box is asked for. Asked for at 0 and then cleared once, the
    // action compares 0 with 1 and does nothing, while a box asked for after that holds 1 and
    // works.
    return whileAlive(*this, [this, action = std::move(action), timesCleared = timesCleared_] {
        if (action && timesCleared == timesCleared_)
            action();
    });
}

void CrossPlatformDialog::showNext()
{
    // A closing box marks its node as destroyed before it signals, and the handle may still point
    // to it. Without the isDestroyed test, that box would hold up the next one.
    if (waiting_.empty() || (shown_ && !shown_->node().isDestroyed()))
        return;
    const DialogContent content = std::move(waiting_.front());
    waiting_.pop_front();
    shown_ = instantiate([&](Node& parent) -> Node& { return buildDialogBox(parent, content); }, sceneRoot())
                 .get<DialogBox>();
    // Connected anew for each box, as the signal belongs to the box and not to the queue.
    shown_->closed.connect(*this, [this] { showNext(); });
}

} // namespace bristlow
