/*
 * Builds one BaseBooster for each catalogue row and answers static lookups through
 * currentBoosterManager. A quantity lookup finds the booster by type, then reads its current step.
 */
#include "economy/upgrades/booster_manager.h"

#include "economy/upgrades/booster_catalogue.h"

namespace bristlow {

void BoosterManager::onCreate()
{
    // Set before any step is assigned, since the static lookups that listeners use go through this
    // pointer.
    currentBoosterManager = this;
    for (const BoosterDefinition& definition : boosterCatalogue())
        allAvailableBoosters_.emplace_back(definition);
    // Only once the list is complete: listeners look the booster up.
    for (BaseBooster& booster : allAvailableBoosters_)
        booster.assignCurrentUpgradeInUse();
}

BaseBooster* BoosterManager::getBoosterForType(BOOSTER_TYPE boosterType)
{
    if (!currentBoosterManager)
        return nullptr;
    auto& boosters = currentBoosterManager->allAvailableBoosters_;
    const auto booster = std::ranges::find(boosters, boosterType, &BaseBooster::getBoosterType);
    // Points into the vector, so it would dangle if the list grew.
    return booster == boosters.end() ? nullptr : &*booster;
}

std::optional<float>
BoosterManager::getRelevantQuantityValueFromCurrentUpgradeInUseForBoosterType(BOOSTER_TYPE boosterType)
{
    if (const BaseBooster* booster = getBoosterForType(boosterType))
        return booster->currentInUseUpgrade().relevantQuantity;
    return std::nullopt;
}

} // namespace bristlow
