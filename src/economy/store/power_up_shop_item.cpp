/*
 * Sells one aid for diamonds and keeps the price and stock in its row current. The add button buys
 * a single unit through addPowerUp, which takes payment, records the purchase and then refreshes
 * the labels.
 */
#include "economy/store/power_up_shop_item.h"

#include "economy/aids/power_up_names.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_util.h"
#include "services/analytics/analytics.h"
#include "stats/statistics_manager.h"

namespace bristlow {

namespace {

void showIfThere(const Handle<Label>& label, const std::string& text)
{
    // A row may leave out any of its labels.
    if (label)
        label->setText(text);
}

} // namespace

void BasePowerUpShopItem::onCreate()
{
    showIfThere(powerUpTitleGUI, getPowerUpName(type_));
    if (addButton)
        addButton->clicked.connect(*this, [this] { onAddButtonClick(); });
}

int BasePowerUpShopItem::getCost() const
{
    using namespace BoosterEffects;
    // Worked out on each call, so the price follows the discount booster as it comes into use or
    // ends.
    return getEffectiveCost(getAidBaseCost(type_), inUse(boostersOf(type_).reduceCost));
}

void BasePowerUpShopItem::addPowerUp(int count, bool playSound)
{
    // Charges for all units together: 3 units at 20 cost 60. A failed payment returns before the
    // purchase is recorded, so no aid is added.
    if (!InGameCurrencyGlobal::tryToPay(count * getCost(),
                                        CURRENCY_EARN_AND_USE_SOURCES::USE_POWERUP_BOUGHT_IN_STORE)) {
        AudioManager::playErrorSound();
        InGameCurrencyGlobal::showNotEnoughDiamonds();
        return;
    }
    // In the same frame as the payment, so that both reach the disk in one transaction.
    StatisticsManager::currentStatisticsManager->getShopStatistics().powerUpBoughtWithInGameCurrency(type_, count);
    // Has to follow the recording, or the label would show the old stock.
    refreshCounts();

    if (playSound)
        AudioManager::playButtonTap();
    AudioManager::playDiamondDingSound();
    Analytics::markAidBoughtInShopUsingDiamonds(type_, count);
}

void BasePowerUpShopItem::refreshCounts() const
{
    const int owned = StatisticsManager::currentStatisticsManager->getNumPowerUpsAvailableToUse(type_);
    // A negative count is shown as 0.
    showIfThere(availableCountTextGUI, TextUtil::getNumericTextWithCorrectFontTag(std::max(owned, 0)));
    showIfThere(costTextGUI, TextUtil::getNumericTextWithCorrectFontTag(getCost()));
}

} // namespace bristlow
