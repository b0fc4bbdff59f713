/*
 * Splits a number of items into counts per relation, so that the counted one gets exactly its
 * share: of 20 items with a share of 12, LESS_THAN leaves 8 greater.
 */
#include "rules/visual/comparison.h"

namespace bristlow {

Budget<NUMBER_STATUS> drawComparisonBudget(NUMBER_STATUS counted, int share, int totalCount)
{
    using enum NUMBER_STATUS;
    // Offered less, greater, equal, whichever is counted.
    const int rest = totalCount - share;
    if (counted == LESS_THAN)
        return {{LESS_THAN, share}, {GREATER_THAN, rest}};
    if (counted == GREATER_THAN)
        return {{LESS_THAN, rest}, {GREATER_THAN, share}};
    // The greater items are taken out of the rest, so this number and the share together must not
    // exceed the total.
    const int greater = drawShare(totalCount, 0, 25);
    return {{LESS_THAN, rest - greater}, {GREATER_THAN, greater}, {EQUAL_TO, share}};
}

} // namespace bristlow
