/*
 * Runs one booster's ladder of steps: it finds the next step worth selling, takes the payment,
 * records the purchase and words the result for the booster screens. The definition is only read,
 * while what the player owns lives in saved receipts, and the object itself remembers just the
 * step in use. A purchase goes from payment to receipts, and then the step in use is worked out
 * again from those receipts and announced. A new object begins on the default step, so
 * assignCurrentUpgradeInUse must run before earlier purchases take effect.
 */
#include "economy/upgrades/base_booster.h"

#include "economy/aids/power_up_names.h"
#include "economy/upgrades/booster_catalogue.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/text/text_util.h"
#include "services/analytics/analytics.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

using namespace TextUtil;

constexpr float PURCHASE_VOLUME = 0.8f;
constexpr int VALUE_SIZE_PERCENT = 115;
constexpr int EXPLANATION_LINE_HEIGHT_PERCENT = 85;
constexpr auto NEXT_VALUE_COLOR = "#B2473EFF";

// The value counts as much as the key: an entry with any other value proves nothing.
struct Receipt {
    std::string key;
    std::string value;
};

// The upgrade's id is part of the key, so changing an id in the catalogue would cut players off
// from what they bought.
std::string getSaveKeyWithoutDeviceIdentifier(BOOSTER_TYPE type, const Upgrade& upgrade)
{
    return fmt::format("{}_{}_{}", nameOf(type), upgrade.upgradeId, BaseBooster::UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX);
}

std::string getSaveKeyWithDeviceIdentifier(BOOSTER_TYPE type, const Upgrade& upgrade, const std::string& device)
{
    return fmt::format("{}_{}_{}_{}", nameOf(type), upgrade.upgradeId, device,
                       BaseBooster::UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX);
}

/// A bought step is saved twice, with and without the device's identifier. Either entry proves the purchase.
std::array<Receipt, 2> receiptsFor(BOOSTER_TYPE type, const Upgrade& upgrade)
{
    // For the id "A_20" on device "abc" the values are "A_20_abc" and "A_20_UNLOCKED". If the
    // device's identifier changes, only the second entry can still be found.
    const std::string device = ports().device->uniqueId();
    return {{
        {getSaveKeyWithDeviceIdentifier(type, upgrade, device), upgrade.upgradeId + "_" + device},
        {getSaveKeyWithoutDeviceIdentifier(type, upgrade), upgrade.upgradeId + "_UNLOCKED"},
    }};
}

std::string getFormattedNextUpgradeValueText(const std::string& value)
{
    return getPercentageSizeText(getTextWithColor(value, NEXT_VALUE_COLOR), VALUE_SIZE_PERCENT);
}

std::string getFormattedCurrentValueText(const std::string& label, const std::string& value)
{
    return getSmallCapsText(
        getItalicText(label + ": " + getBoldText(getPercentageSizeText(value, VALUE_SIZE_PERCENT))));
}

} // namespace

// Keeps a reference to the definition and a pointer into its ladder. The definition must therefore
// outlive the booster, and its ladder must have at least one step and never be changed.
BaseBooster::BaseBooster(const BoosterDefinition& definition)
    : definition_(definition), currentInUseUpgrade_(&definition.ladder.front())
{
}

BOOSTER_TYPE BaseBooster::getBoosterType() const
{
    return definition_.type;
}

const std::vector<Upgrade>& BaseBooster::availableUpgrades() const
{
    return definition_.ladder;
}

// The pointer leads into the definition's ladder, so the caller does not own it.
const Upgrade* BaseBooster::getUpgradeForId(std::string_view id) const
{
    const auto step = std::ranges::find(availableUpgrades(), id, &Upgrade::upgradeId);
    return step == availableUpgrades().end() ? nullptr : &*step;
}

// Walks up the ladder and takes the first step that has a higher rank, is still on sale and is
// strictly better. Steps that bring nothing are skipped: from a quantity of 10, a ladder of 10,
// 10, 15 leads straight to 15.
const Upgrade* BaseBooster::nextOnSaleAfter(const Upgrade& step) const
{
    for (const Upgrade& candidate : availableUpgrades()) {
        const bool isBetter = definition_.lowerIsBetter ? candidate.relevantQuantity < step.relevantQuantity
                                                        : candidate.relevantQuantity > step.relevantQuantity;
        if (candidate.rank > step.rank && candidate.rank <= definition_.lastRankOnSale && isBetter)
            return &candidate;
    }
    return nullptr;
}

std::vector<const Upgrade*> BaseBooster::stepsOnSale() const
{
    std::vector<const Upgrade*> steps;
    // Each step found is the start of the next search, so the list holds exactly the purchases a
    // new player would make. Ranks rise every time, so the loop ends.
    for (const Upgrade* step = nextOnSaleAfter(getDefaultUpgrade()); step; step = nextOnSaleAfter(*step))
        steps.push_back(step);
    return steps;
}

void BaseBooster::unlockNextUpgrade(bool playSound)
{
    const Upgrade* next = getNextUpgradeToBeUnlocked();
    if (!next)
        return;
    // Payment comes first, and a refusal leaves both the receipts and the step in use as they
    // were.
    if (!InGameCurrencyGlobal::tryToPay(next->costInGameCurrency, CURRENCY_EARN_AND_USE_SOURCES::USE_UNLOCK_UPGRADES)) {
        AudioManager::playErrorSound();
        InGameCurrencyGlobal::showNotEnoughDiamonds();
        return;
    }
    // In the same frame as the payment, so that both reach the disk in one transaction.
    markUpgradeAsUnlocked(*next);
    // Has to follow the receipts, because it reads them back to find the highest step.
    assignCurrentUpgradeInUse();

    if (playSound)
        AudioManager::playButtonTap();
    AudioManager::playBonusClaimedPositiveSound(PURCHASE_VOLUME);
    // Uses the step found at the start. Asking for the next one again at this point would name the
    // step after it.
    Analytics::markBoosterUpgrade(next->upgradeId);
}

bool BaseBooster::isUpgradeUnlocked(const Upgrade& upgrade) const
{
    // The default step is never paid for and needs no receipt.
    return upgrade.upgradeId == getDefaultUpgradeId() ||
           std::ranges::any_of(receiptsFor(getBoosterType(), upgrade), [](const Receipt& receipt) {
               return ZPlayerPrefs::GetString(receipt.key) == receipt.value;
           });
}

void BaseBooster::markUpgradeAsUnlocked(const Upgrade& upgrade) const
{
    for (const Receipt& receipt : receiptsFor(getBoosterType(), upgrade))
        ZPlayerPrefs::SetString(receipt.key, receipt.value);
    ZPlayerPrefs::Save();
}

// Searches from the top, so gaps do not matter: with only the third step bought, the third is used
// although the second is missing.
void BaseBooster::assignCurrentUpgradeInUse()
{
    const auto& ladder = availableUpgrades();
    // The default step always counts as bought, so the search cannot fail.
    const Upgrade& highest =
        *std::find_if(ladder.rbegin(), ladder.rend(), [this](const Upgrade& step) { return isUpgradeUnlocked(step); });
    // No change means no notification, and a lower step never replaces a higher one, even if a
    // receipt has gone.
    if (&highest == currentInUseUpgrade_ || !testUpgradeCanBeUsed(highest))
        return;
    // Set before the notification goes out, so that listeners which ask for the step in use get
    // the new one.
    currentInUseUpgrade_ = &highest;
    SynchronousNotificationCenter::dispatchNotification(UPGRADE_IN_USE_CHANGED_NOTIFICATION,
                                                        {{UPGRADE_CHANGED_BOOSTER_TYPE_KEY, getBoosterType()}});
}

int BaseBooster::getTotalUpgradesCount() const
{
    return static_cast<int>(stepsOnSale().size());
}

float BaseBooster::getPercentageCompletedBoost() const
{
    const int rank = currentInUseUpgrade().rank;
    const auto steps = stepsOnSale();
    // Nothing is on sale, so there is no number to divide by. A player who still owns a step above
    // the default counts as complete.
    if (steps.empty())
        return rank > getDefaultUpgrade().rank ? 100 : 0;
    // Counts by rank, as the step in use need not be on sale itself. If ranks 3, 4 and 5 are on
    // sale, rank 4 gives 2 of 3, about 67, and rank 2 gives 0.
    const auto reached = std::ranges::count_if(steps, [rank](const Upgrade* step) { return step->rank <= rank; });
    return static_cast<float>(reached) / static_cast<float>(steps.size()) * 100;
}

// The stem must end in a dot: "boost.time.add." and "title" make "boost.time.add.title".
std::string BaseBooster::text(std::string_view keyEnding, const std::vector<std::string>& replacements) const
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(definition_.keyStem + std::string(keyEnding),
                                                                     replacements);
}

std::string BaseBooster::getTitleGUIText() const
{
    return definition_.aid ? text("title", {getPowerUpName(*definition_.aid)}) : text("title");
}

std::string BaseBooster::getCurrentValueGUIText() const
{
    // The definition words the bare value. With hasValueText set, that value is placed inside a
    // localized phrase.
    const std::string value = definition_.value(currentInUseUpgrade().relevantQuantity);
    return getFormattedCurrentValueText(text("current.key"),
                                        definition_.hasValueText ? text("current.value", {value}) : value);
}

std::string BaseBooster::getExplanationGUIText() const
{
    if (!definition_.hasExplanation)
        return {};
    // Puts in the step's own quantity, not the worded value shown as the current one.
    return text("explanation", {std::to_string(static_cast<int>(currentInUseUpgrade().relevantQuantity))});
}

std::string BaseBooster::getFormattedExplanationGUIText() const
{
    const std::string explanation = getExplanationGUIText();
    // Returns before the tags go on, so a booster without an explanation gives a truly empty text
    // and not empty markup.
    if (explanation.empty())
        return {};
    return getBoldText(getUpperCaseText(getTextWithZeroDescenderFontTag(
        getTextWithLineHeightPercentage(explanation, EXPLANATION_LINE_HEIGHT_PERCENT))));
}

std::string BaseBooster::extractNextUpgradeInfoText(const Upgrade& nextUpgrade) const
{
    // A booster may word the next value in its own way. The added time of an aid, for instance,
    // shows a plus for the current value and none for the next.
    const auto& word = definition_.nextValue ? definition_.nextValue : definition_.value;
    return text("nextUpgrade", {getFormattedNextUpgradeValueText(word(nextUpgrade.relevantQuantity))});
}

std::string BaseBooster::getNextUpgradeInfoGUIText() const
{
    const Upgrade* next = getNextUpgradeToBeUnlocked();
    // Without a next step there are two cases. At the top of the ladder the booster is complete;
    // lower down there are steps left, but they are not sold or are no better.
    const bool isOnTopStep = currentInUseUpgrade_ == &availableUpgrades().back();
    const std::string info = next ? extractNextUpgradeInfoText(*next)
                                  : LocalizationManager::getLocalizedTextWrappedInCorrectFont(
                                        isOnTopStep ? "boost.fullyUpgraded" : "boost.nextNotAvailable");
    return getItalicText(getBoldText(getSmallCapsText(info)));
}

} // namespace bristlow
