/*
 * Chooses which world lends each grid. The endless chooser picks a lender afresh for each request,
 * while the numbers chooser draws a plan for a whole level and then follows it. Both return null
 * when they have no lender, and the shared getOperatorCombination throws instead of making up a
 * rule.
 */
#include "generation/choosers/mixed_choosers.h"

#include "engine/core/random.h"
#include "generation/worlds/worlds_manager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bristlow {
namespace {

/// A numbers grid is of numbers II when a draw from 0 to 99 is above this: 3 in 100 on the third level, four more on
/// each level after it, and 24 from the ninth on.
int numbersIIThreshold(int levelNum)
{
    return std::max(75, 108 - 4 * levelNum);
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

std::vector<std::string>
NumbersOnlyMixed_WorldGridCreationCombinationsDecider::configureWorldIdsForGridsInLevel(int levelNum)
{
    constexpr float SHARE_PER_STEP = 0.2f;
    const int grids = WorldNumGridsInOneLevelDecider().getNumGridsInLevel(levelNum);
    std::vector<std::string> worldIds(grids, BASIC_WORLD_ID);
    if (levelNum <= MIN_LEVEL_NUM_AT_WORLD_START)
        return worldIds;

    // The upper end is excluded, so this is 1 or 2 steps. With 5 grids that makes 1 or 2 numbers
    // grids; fractions are cut off, so 4 grids get 0 or 1.
    const int steps = Random::range(1, 3);
    std::vector<int> free(grids);
    std::iota(free.begin(), free.end(), 0);
    const auto numbersGrids = static_cast<int>(static_cast<float>(grids) * SHARE_PER_STEP * static_cast<float>(steps));
    for (int grid = 0; grid < numbersGrids && !free.empty(); ++grid) {
        const auto place = free.begin() + Random::range(0, static_cast<int>(free.size()));
        const int position = *place;
        // A position that has been used leaves the list, so no grid is drawn twice and the count
        // comes out exact.
        free.erase(place);
        const int draw = Random::range(0, 100);
        worldIds[position] = draw > numbersIIThreshold(levelNum) ? NUMBERS_II_WORLD_ID : NUMBERS_I_WORLD_ID;
    }
    return worldIds;
}

std::shared_ptr<GridCreationInfo>
NumbersOnlyMixed_WorldGridCreationCombinationsDecider::getGridCreationInfoFromPreviousWorld(const GridRequest& request)
{
    // The first request for a level creates an empty plan, which is filled at once. Later requests
    // reuse it, so the number of numbers grids drawn for the level holds across its grids.
    std::vector<std::string>& plan = levelGridsWorldIds_[request.currentLevelNum];
    if (plan.empty())
        plan = configureWorldIdsForGridsInLevel(request.currentLevelNum);
    // Grid numbers count from 1, so grid 1 reads entry 0. A grid past the end of the plan borrows
    // from the basic world.
    const bool isPlanned = request.gridNumberInLevel <= std::ssize(plan);
    World* lender = WorldsManager::currentWorldsManager->getWorldForId(isPlanned ? plan[request.gridNumberInLevel - 1]
                                                                                 : BASIC_WORLD_ID);
    return lender ? borrowGrid(*lender, request, false) : nullptr;
}

} // namespace bristlow
