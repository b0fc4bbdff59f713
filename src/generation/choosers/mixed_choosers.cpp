#include "generation/choosers/mixed_choosers.h"

#include "engine/core/random.h"
#include "generation/worlds/worlds_manager.h"

#include <algorithm>
#include <stdexcept>

namespace bristlow {
namespace {

/// In percent: 3 on the third level, and four more on each after it, up to 24.
int numbersIIChance(int levelNum)
{
    return std::clamp(4 * levelNum - 9, 0, 24);
}

std::vector<std::string> configureWorldIdsForGridsInLevel(int levelNum)
{
    const int grids = WorldNumGridsInOneLevelDecider().getNumGridsInLevel(levelNum);
    std::vector<std::string> worldIds(grids, BASIC_WORLD_ID);
    if (levelNum <= MIN_LEVEL_NUM_AT_WORLD_START)
        return worldIds;

    const int fifths = Random::range(1, 3);
    std::generate_n(worldIds.begin(), grids * fifths / 5, [levelNum] {
        return Random::range(0, 100) < numbersIIChance(levelNum) ? NUMBERS_II_WORLD_ID : NUMBERS_I_WORLD_ID;
    });
    Random::shuffle(worldIds);
    return worldIds;
}

} // namespace

std::shared_ptr<OperatorCombination>
MixedWorldGridCreationCombinationsDecider::getOperatorCombination(const GridRequest&, const GridDraft&)
{
    throw std::logic_error(worldId() + " has no world to borrow a grid from");
}

std::shared_ptr<GridCreationInfo>
EndlessMixed_WorldGridCreationCombinationsDecider::getGridCreationInfoFromPreviousWorld(const GridRequest& request)
{
    const std::vector<World*> worlds = getPreviousWorldsList();
    return worlds.empty() ? nullptr : borrowGrid(*Random::pick(worlds), request, true);
}

std::shared_ptr<GridCreationInfo>
NumbersOnlyMixed_WorldGridCreationCombinationsDecider::getGridCreationInfoFromPreviousWorld(const GridRequest& request)
{
    std::vector<std::string>& plan = levelGridsWorldIds_[request.currentLevelNum];
    if (plan.empty())
        plan = configureWorldIdsForGridsInLevel(request.currentLevelNum);
    const bool isPlanned = request.gridNumberInLevel <= std::ssize(plan);
    World* lender = WorldsManager::currentWorldsManager->getWorldForId(isPlanned ? plan[request.gridNumberInLevel - 1]
                                                                                 : BASIC_WORLD_ID);
    return lender ? borrowGrid(*lender, request, false) : nullptr;
}

} // namespace bristlow
