#include "rules/visual/comparison.h"

namespace bristlow {

Budget<NUMBER_STATUS> drawComparisonBudget(NUMBER_STATUS counted, int share, int totalCount)
{
    using enum NUMBER_STATUS;
    const int rest = totalCount - share;
    if (counted != EQUAL_TO)
        return {{counted, share}, {counted == LESS_THAN ? GREATER_THAN : LESS_THAN, rest}};
    const int greater = drawShare(totalCount, 0, 25);
    return {{EQUAL_TO, share}, {GREATER_THAN, greater}, {LESS_THAN, rest - greater}};
}

} // namespace bristlow
