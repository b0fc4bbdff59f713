// The registry of the boosters, with the steps that the player has bought.
#pragma once

#include "economy/upgrades/base_booster.h"
#include "engine/scene/component.h"

#include <optional>

namespace bristlow {

class BoosterManager : public Component {
public:
    static inline Handle<BoosterManager> currentBoosterManager;

    // Kept by design: nothing in the game calls it.
    std::vector<BaseBooster>& allAvailableBoosters() { return allAvailableBoosters_; }

    /// Null without a registry.
    static BaseBooster* getBoosterForType(BOOSTER_TYPE boosterType);
    /// Nothing without a registry. BoosterEffects turns the quantity into what the game needs.
    static std::optional<float> getRelevantQuantityValueFromCurrentUpgradeInUseForBoosterType(BOOSTER_TYPE boosterType);

protected:
    void onCreate() override;

private:
    std::vector<BaseBooster> allAvailableBoosters_;
};

} // namespace bristlow
