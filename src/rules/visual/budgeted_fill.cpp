#include "rules/visual/budgeted_fill.h"

#include <numeric>

namespace bristlow {

int drawShare(int totalCount, int leastPercent, int mostPercent)
{
    return Random::range(totalCount * leastPercent / 100, totalCount * mostPercent / 100);
}

ItemCounts ItemCounts::oneOrTwo(int numRows, int numColumns)
{
    constexpr int MOST_BLOCKS_WITH_ROOM = 4;
    ItemCounts items(numRows, numColumns);
    if (items.counts_.size() <= MOST_BLOCKS_WITH_ROOM)
        for (int& count : items.counts_)
            count = Random::range(1, 3);
    return items;
}

int ItemCounts::total() const
{
    return std::reduce(counts_.begin(), counts_.end());
}

} // namespace bristlow
