/*
 * Turns a level number into bounds for the grid size, and bounds into a drawn size. Each decider
 * picks a table of last levels, except the marathon one, which stays at 3 x 3.
 * GridSize::getNumRowsColumns then draws a single side and uses it for both dimensions. The number
 * of grids in a level is settled separately, with the developer overrides consulted first.
 */
#include "generation/levels/grid_size_deciders.h"

#include "engine/core/random.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/util/util.h"

#include <algorithm>
#include <limits>

namespace bristlow {
namespace {

constexpr GridSize squares(int smallest, int largest)
{
    return {.maxRows = largest, .minRows = smallest, .maxColumns = largest, .minColumns = smallest};
}

/// The last level of each size. After the last of them, 3 x 3 and 4 x 4 are mixed.
struct Growth {
    int last2x2;
    int last3x3;
    int last4x4;

    // The limits are inclusive and must not descend, because the first one that fits wins. With
    // {3, 9, 14}, level 9 is 3 x 3, level 10 is 4 x 4 and level 15 is mixed.
    GridSize at(int level) const
    {
        if (level <= last2x2)
            return squares(2, 2);
        if (level <= last3x3)
            return squares(3, 3);
        return level <= last4x4 ? squares(4, 4) : squares(3, 4);
    }
};

constexpr Growth ENDLESS_GROWTH{3, 9, 14};
constexpr Growth BURST_GROWTH{2, 7, 11};
constexpr Growth INFINITY_GROWTH{10, 90, 150};

/// A fifth of the levels are 2 x 2 and the last three tenths 4 x 4. In whole numbers, since 0.7 is not exact.
Growth growthOver(int levels)
{
    // For 25 levels this gives 5 and 17: 2 x 2 up to level 5, 3 x 3 up to 17, then 4 x 4. The huge
    // last limit keeps the mixed sizes out of a world with an end.
    return {levels / 5, levels * 7 / 10, std::numeric_limits<int>::max()};
}

int drawBetween(int oneEnd, int otherEnd)
{
    // Random::range leaves out its upper end, hence the + 1. The ends may come in either order.
    return Random::range(std::min(oneEnd, otherEnd), std::max(oneEnd, otherEnd) + 1);
}

int drawSide(const GridSize& bounds, bool isSquareGridReqd)
{
    const int rows = Random::range(bounds.minRows, bounds.maxRows + 1);
    const int columns = Random::range(bounds.minColumns, bounds.maxColumns + 1);
    // Bounds that allow one size, such as squares(2, 2), always finish here.
    if (rows == columns)
        return rows;
    if (isSquareGridReqd && bounds.maxRows >= bounds.minColumns)
        return drawBetween(bounds.maxRows, bounds.minColumns);
    if (isSquareGridReqd && bounds.maxColumns >= bounds.minRows)
        return drawBetween(bounds.maxColumns, bounds.minRows);
    // Draws of 3 and 4 from mixed bounds become 3 x 3 or 4 x 4, never 3 x 4.
    return Util::getProbabilityBoolValue(50) ? std::max(rows, columns) : std::min(rows, columns);
}

} // namespace

Vec2 GridSize::getNumRowsColumns(bool isSquareGridReqd) const
{
    const auto side = static_cast<float>(drawSide(*this, isSquareGridReqd));
    return {side, side};
}

GridSize WorldGridSizeDecider::decideGridSize(int currentLevelNum, int totalLevelsInWorld) const
{
    return (totalLevelsInWorld > 0 ? growthOver(totalLevelsInWorld) : ENDLESS_GROWTH).at(currentLevelNum);
}

GridSize BurstMode_WorldGridSizeDecider::decideGridSize(int currentLevelNum, int) const
{
    return BURST_GROWTH.at(currentLevelNum);
}

GridSize InfiniteMode_WorldGridSizeDecider::decideGridSize(int currentLevelNum, int) const
{
    return INFINITY_GROWTH.at(currentLevelNum);
}

GridSize Marathon_WorldGridSizeDecider::decideGridSize(int, int) const
{
    return squares(3, 3);
}

int WorldNumGridsInOneLevelDecider::getNumGridsInLevel(int currentLevelNum) const
{
    const auto overrides = TestOpCombo::currentTestOpCombo;
    if (!overrides)
        return GRIDS_PER_LEVEL;
    // An explicit count takes precedence over the starting grid.
    if (overrides->numGridsInOneLevel > 0)
        return overrides->numGridsInOneLevel;
    // A game that starts in the middle of a level plays only the rest of it.
    const int start = overrides->startingGridNumber;
    if (start > 0 && currentLevelNum == start / GRIDS_PER_LEVEL)
        return GRIDS_PER_LEVEL + 1 - start % GRIDS_PER_LEVEL;
    return GRIDS_PER_LEVEL;
}

} // namespace bristlow
