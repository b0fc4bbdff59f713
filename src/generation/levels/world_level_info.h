// The plan of one level: a recipe for each of its grids, all drawn before the first is shown.
#pragma once

#include "generation/worlds/world.h"

#include <vector>

namespace bristlow {

class GridCreationInfo;

class WorldLevelInfo {
public:
    /// `totalGridsInWorldTillDate` is how many grids of this world the game has already played.
    /// Throws std::invalid_argument for a negative level.
    static WorldLevelInfo getWorldLevelInfoForWorld(World& world, int currentLevelNum, int totalGridsInWorldTillDate);
    static WorldLevelInfo getWorldLevelInfoForCurrentWorld(int currentLevelNum, int totalGridsInWorldTillDate);

    Handle<World> world;
    int currentLevelNum = MIN_LEVEL_NUM_AT_WORLD_START;
    GridSize gridSizeBounds;
    int numMatchCasesInCurrentLevel = 10;
    GridStyleInfo gridStylesAvailable;
    /// Shared, because the last grid of a level is still on screen when the next plan replaces this one.
    std::vector<std::shared_ptr<GridCreationInfo>> gridCreationInfo;

    /// Whether every grid has been handed out.
    bool isLevelUp() const { return currentIndex_ >= numMatchCasesInCurrentLevel; }
    /// Null past the end.
    std::shared_ptr<GridCreationInfo> getNextGridCreationInfo();
    /// Takes the last recipe back, so that it is also the next one handed out.
    // Kept by design: nothing in the game calls it.
    std::shared_ptr<GridCreationInfo> retrieveLastGridCreationInfoAgain();

private:
    int currentIndex_ = 0;
};

} // namespace bristlow
