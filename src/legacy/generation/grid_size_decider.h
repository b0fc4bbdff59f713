// An older rule for how large a level's grids are, which the game no longer uses.
#pragma once

#include "generation/levels/grid_size_deciders.h"

namespace bristlow::legacy {

constexpr GridSize squareGrids(int smallestSide, int largestSide)
{
    return {.maxRows = largestSide, .minRows = smallestSide, .maxColumns = largestSide, .minColumns = smallestSide};
}

constexpr GridSize squareGrids(int side)
{
    return squareGrids(side, side);
}

namespace GridSizeDecider {

/// Throws std::logic_error at any difficulty level but the default one.
GridSize decideGridSize(int currentLevelNum);
/// The factor stretches the run of levels that each size lasts.
GridSize getGridSize(int currentLevelNum, int multiplicationFactor);

GridSize getGridSizeHard(int currentLevelNum);
GridSize getGridSizeNormal(int currentLevelNum);
GridSize getGridSizeEasy(int currentLevelNum);
GridSize getGridSizeKidEasy(int currentLevelNum);

} // namespace GridSizeDecider

} // namespace bristlow::legacy
