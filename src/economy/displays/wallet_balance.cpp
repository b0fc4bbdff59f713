/*
 * Builds a pill whose number follows the wallet: it is written once when built, then again on
 * every notification that the diamond count has changed.
 */
#include "economy/displays/wallet_balance.h"

#include "economy/wallet/in_game_currency_global.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"
#include "kit/icon_beside_text.h"

namespace bristlow {
namespace {

// The lambda holds the label by reference, so the registration is made in the label's name rather
// than the pill's. The direct call is needed because the notification tells only of later changes.
void showWalletBalanceIn(Label& label)
{
    const auto refreshCurrencyCount = [&label] {
        label.setText(TextUtil::getNumericTextWithCorrectFontTag(
            kit::withThousands(InGameCurrencyGlobal::currentCurrencyCount())));
    };
    refreshCurrencyCount();
    SynchronousNotificationCenter::registerForNotification(
        label, InGameCurrencyGlobal::IN_GAME_GLOBAL_CURRENCY_COUNT_CHANGED_NOTIFICATION, refreshCurrencyCount);
}

} // namespace

Node& buildWalletBalance(Node& parent, const Anchors& anchors)
{
    Node& pill = kit::pill(parent, anchors, palette::INK).node();
    pill.setName("Balance");
    Label& balance = kit::number(pill, {.size = 38, .color = palette::WHITE, .bold = true});
    // The label is made first, since the icon is placed in relation to it.
    kit::placeIconBesideText(kit::diamond(pill, {}).node(), 40, balance);
    showWalletBalanceIn(balance);
    return pill;
}

} // namespace bristlow
