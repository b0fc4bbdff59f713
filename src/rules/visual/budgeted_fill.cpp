/*
 * Draws the numbers behind a grid's mix: how many items go in each block and how many of the total
 * go to one kind. Random::range leaves out its upper end, so a range from 1 to 2 yields just 1.
 */
#include "rules/visual/budgeted_fill.h"

#include <numeric>

namespace bristlow {
namespace {

int getCreationInfoCountBasedOnNumRowColumns(int rows, int cols, bool drawsForOne)
{
    constexpr int MOST_BLOCKS_WITH_ROOM = 4;
    if (rows * cols <= MOST_BLOCKS_WITH_ROOM)
        return Random::range(1, 3);
    return drawsForOne ? Random::range(1, 2) : 1;
}

} // namespace

int drawShare(int totalCount, int leastPercent, int mostPercent)
{
    // With a total of 9, 35 and 50 percent become 3 and 4, so the draw is 3.
    return Random::range(totalCount * leastPercent / 100, totalCount * mostPercent / 100);
}

ItemCounts ItemCounts::oneOrTwo(int numRows, int numColumns, LargerGrid larger)
{
    ItemCounts items(numRows, numColumns);
    for (int& count : items.counts_)
        count = getCreationInfoCountBasedOnNumRowColumns(numRows, numColumns, larger == LargerGrid::DRAWS_FOR_ONE);
    return items;
}

ItemCounts ItemCounts::drawnOne(int numRows, int numColumns)
{
    ItemCounts items(numRows, numColumns);
    for (int& count : items.counts_)
        count = Random::range(1, 2);
    return items;
}

int ItemCounts::total() const
{
    return std::reduce(counts_.begin(), counts_.end());
}

} // namespace bristlow
