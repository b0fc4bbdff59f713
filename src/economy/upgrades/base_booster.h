// A permanent upgrade: a ladder of steps bought with diamonds, of which the highest bought is in use.
#pragma once

#include "economy/api/booster_type.h"
#include "economy/upgrades/upgrade.h"

#include <vector>

namespace bristlow {

struct BoosterDefinition;

class BaseBooster {
public:
    /// Carries the BOOSTER_TYPE under the key below.
    static constexpr auto UPGRADE_IN_USE_CHANGED_NOTIFICATION = "UPGRADE_IN_USE_CHANGED_NOTIFICATION";
    static constexpr auto UPGRADE_CHANGED_BOOSTER_TYPE_KEY = "UPGRADE_CHANGED_BOOSTER_TYPE_KEY";
    static constexpr auto UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX = "UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX";

    explicit BaseBooster(const BoosterDefinition& definition);

    BOOSTER_TYPE getBoosterType() const;
    const std::vector<Upgrade>& availableUpgrades() const;
    const Upgrade& getDefaultUpgrade() const { return availableUpgrades().front(); }
    const std::string& getDefaultUpgradeId() const { return getDefaultUpgrade().upgradeId; }
    /// Null for an unknown id.
    // Kept by design: nothing in the game calls it.
    const Upgrade* getUpgradeForId(std::string_view id) const;
    const Upgrade& currentInUseUpgrade() const { return *currentInUseUpgrade_; }

    // --- Buying ---

    /// False for a booster none of whose steps is sold. It does not count towards its category's percentage.
    bool isOnSale() const { return getTotalUpgradesCount() > 0; }
    /// The next step on sale that is better than the one in use; null when there is none.
    const Upgrade* getNextUpgradeToBeUnlocked() const { return nextOnSaleAfter(currentInUseUpgrade()); }
    /// Buys that step, or tells the player that the diamonds are not enough.
    void unlockNextUpgrade(bool playSound);
    bool isUpgradeUnlocked(const Upgrade& upgrade) const;
    void markUpgradeAsUnlocked(const Upgrade& upgrade) const;
    /// The step in use never goes down.
    bool testUpgradeCanBeUsed(const Upgrade& upgrade) const { return upgrade.rank >= currentInUseUpgrade_->rank; }
    /// Puts the highest bought step in use.
    void assignCurrentUpgradeInUse();

    /// The purchases from the default step to the best one on sale.
    int getTotalUpgradesCount() const;
    /// 0 to 100, over those purchases.
    float getPercentageCompletedBoost() const;

    // --- Rich texts for the booster screens ---

    std::string getTitleGUIText() const;
    std::string getCurrentValueGUIText() const;
    /// Empty for a booster that needs none.
    std::string getExplanationGUIText() const;
    std::string getFormattedExplanationGUIText() const;
    std::string extractNextUpgradeInfoText(const Upgrade& nextUpgrade) const;
    /// What the next step brings, that it is not sold, or that there is none.
    std::string getNextUpgradeInfoGUIText() const;

private:
    const Upgrade* nextOnSaleAfter(const Upgrade& step) const;
    std::vector<const Upgrade*> stepsOnSale() const;
    std::string text(std::string_view keyEnding, const std::vector<std::string>& replacements = {}) const;

    const BoosterDefinition& definition_;
    const Upgrade* currentInUseUpgrade_;
};

} // namespace bristlow
