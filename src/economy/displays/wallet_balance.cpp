#include "economy/displays/wallet_balance.h"

#include "economy/wallet/in_game_currency_global.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"

namespace bristlow {
namespace {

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
    kit::diamond(pill, {0.09, 0.17, 0.31, 0.83});
    showWalletBalanceIn(
        kit::number(pill, {.anchors = {0.33, 0.08, 0.9, 0.92}, .size = 38, .color = palette::WHITE, .bold = true}));
    return pill;
}

} // namespace bristlow
