/*
 * Chooses the range of grid sides for a level. Sides grow by one with each level bound passed, and
 * after the last bound the size is drawn at random. The four named variants differ only in the
 * factor by which they stretch the bounds.
 */
#include "legacy/generation/grid_size_decider.h"

#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "foundation/util/util.h"
#include "rules/core/use_count_timing.h"

namespace bristlow::legacy::GridSizeDecider {
namespace {

constexpr int SMALLEST_SIDE = 2;
constexpr int BREATHER_CHANCE = 15;
constexpr int SMALLEST_BREATHER_CHANCE = 35;

/// Mostly large grids, with a level of small ones now and then.
GridSize drawLateGridSize()
{
    if (Util::getProbabilityBoolValue(BREATHER_CHANCE))
        return squareGrids(Util::getProbabilityBoolValue(SMALLEST_BREATHER_CHANCE) ? 2 : 3);
    // The last two choices give a range of sides, not a single size.
    return Random::pick(std::array{squareGrids(5), squareGrids(4, 5), squareGrids(3, 5)});
}

} // namespace

GridSize decideGridSize(int currentLevelNum)
{
    if (Settings::currentDifficultyLevel() != DifficultyLevel::DEFAULT)
        throw std::logic_error("wrong difficulty level");
    return getGridSizeNormal(currentLevelNum);
}

// The bounds are inclusive and must ascend, as the first that fits decides. With factor 2, a bound
// of 5 would hold its size through level 10.
GridSize getGridSize(int currentLevelNum, int multiplicationFactor)
{
    int side = SMALLEST_SIDE;
    for (const int lastHardLevel : UseCountTiming::MAX_HARD_LEVEL_BY_GRID_SIZE) {
        if (currentLevelNum <= multiplicationFactor * lastHardLevel)
            return squareGrids(side);
        ++side;
    }
    return drawLateGridSize();
}

GridSize getGridSizeHard(int currentLevelNum)
{
    return getGridSize(currentLevelNum, 1);
}

GridSize getGridSizeNormal(int currentLevelNum)
{
    return getGridSize(currentLevelNum, 2);
}

GridSize getGridSizeEasy(int currentLevelNum)
{
    return getGridSize(currentLevelNum, 3);
}

GridSize getGridSizeKidEasy(int currentLevelNum)
{
    return getGridSize(currentLevelNum, 4);
}

} // namespace bristlow::legacy::GridSizeDecider
