/*
 * Picks square grid sizes from tables of levels. Two deciders share `growingThen` and differ only
 * in their sizes after level 10; the third has its own table and is the only one to look at the
 * world's total.
 */
#include "legacy/generation/spare_grid_size_deciders.h"

#include "legacy/generation/grid_size_decider.h"
#include "legacy/generation/level_tiers.h"

namespace bristlow::legacy {
namespace {

GridSize growingThen(GridSize lateSizes, int levelNum)
{
    // Levels 3 to 5 take the third entry, and level 11 is the first to take `lateSizes`.
    const Tier<GridSize> sizes[]{
        {1, squareGrids(2)}, {2, squareGrids(3)}, {5, squareGrids(4)}, {10, squareGrids(5)}, {EVERY_LEVEL, lateSizes}};
    return onLevel(levelNum, sizes);
}

} // namespace

GridSize BasicWorldGridSizeDecider_Unused::decideGridSize(int currentLevelNum, int totalLevelsInWorld) const
{
    constexpr Tier<int> SIDES[]{{3, 2}, {7, 3}, {EVERY_LEVEL, 4}};
    // The total is only a switch: below 1 the level is ignored. Otherwise level 3 gives side 2,
    // level 4 side 3 and level 8 side 4.
    return totalLevelsInWorld < 1 ? squareGrids(3, 5) : squareGrids(onLevel(currentLevelNum, SIDES));
}

GridSize InfiniteMode_BasicWorldGridSizeDecider_Unused::decideGridSize(int currentLevelNum, int) const
{
    return growingThen(squareGrids(3, 5), currentLevelNum);
}

GridSize BurstMode_BasicWorldGridSizeDecider_Unused::decideGridSize(int currentLevelNum, int) const
{
    return growingThen(squareGrids(4, 5), currentLevelNum);
}

} // namespace bristlow::legacy
