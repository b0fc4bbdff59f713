/*
 * Builds the plan of a level by asking the world's deciders in turn, then hands its recipes out
 * one by one. The factory fills a fresh plan whose index starts at 0; getNextGridCreationInfo
 * moves that index on, retrieveLastGridCreationInfoAgain moves it back, and isLevelUp compares it
 * with the planned number of grids.
 */
#include "generation/levels/world_level_info.h"

#include "generation/levels/world_grid_creation_combinations_decider.h"
#include "generation/worlds/worlds_manager.h"

#include <stdexcept>

namespace bristlow {

WorldLevelInfo WorldLevelInfo::getWorldLevelInfoForWorld(World& world, int currentLevelNum,
                                                         int totalGridsInWorldTillDate)
{
    if (currentLevelNum < 0)
        throw std::invalid_argument("level num can't be less than 0");

    WorldLevelInfo plan;
    plan.world = world;
    plan.currentLevelNum = currentLevelNum;
    plan.gridSizeBounds = world.gridSizeDecider().decideGridSize(currentLevelNum, world.getNumLevelsInWorld());
    plan.numMatchCasesInCurrentLevel = world.numGridsInLevelDecider().getNumGridsInLevel(currentLevelNum);
    plan.gridStylesAvailable = world.getGridStyleInfoToUse(currentLevelNum);
    // Comes last because it takes the grid count, size bounds and styles worked out above.
    plan.gridCreationInfo = world.worldGridCreationCombinationsDecider().getGridCreationInfo(
        currentLevelNum, plan.numMatchCasesInCurrentLevel, plan.gridSizeBounds, plan.gridStylesAvailable,
        totalGridsInWorldTillDate);
    return plan;
}

WorldLevelInfo WorldLevelInfo::getWorldLevelInfoForCurrentWorld(int currentLevelNum, int totalGridsInWorldTillDate)
{
    return getWorldLevelInfoForWorld(*WorldsManager::currentWorldsManager->currentWorldInProgress, currentLevelNum,
                                     totalGridsInWorldTillDate);
}

std::shared_ptr<GridCreationInfo> WorldLevelInfo::getNextGridCreationInfo()
{
    return currentIndex_ < std::ssize(gridCreationInfo) ? gridCreationInfo[currentIndex_++] : nullptr;
}

std::shared_ptr<GridCreationInfo> WorldLevelInfo::retrieveLastGridCreationInfoAgain()
{
    // With the index at 3, recipe 2 was the last given; the index drops to 2 and that recipe comes
    // next again. At 0 it stays 0.
    currentIndex_ = std::max(currentIndex_ - 1, 0);
    return currentIndex_ < std::ssize(gridCreationInfo) ? gridCreationInfo[currentIndex_] : nullptr;
}

} // namespace bristlow
