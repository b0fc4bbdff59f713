#include "legacy/generation/rule_drawing.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_factory.h"
#include "legacy/generation/level_tiers.h"
#include "rules/core/numbers/comparison_count_rules.h"

namespace bristlow::legacy {

int drawFavouringUnpicked(const std::vector<int>& timesPicked)
{
    std::vector<int> tickets;
    for (int place = 0; place < std::ssize(timesPicked); ++place)
        tickets.insert(tickets.end(), timesPicked[place] < 1 ? 2 : 1, place);
    return Random::pick(tickets);
}

int drawNumberToCompare(int levelNum)
{
    constexpr Tier<std::pair<int, int>> RANGES[]{{4, {2, 4}}, {10, {3, 7}}, {EVERY_LEVEL, {-7, 7}}};
    const auto [lowest, highest] = onLevel(levelNum, RANGES);
    return Random::range(lowest, highest + 1);
}

RulePtr buildRuleComparingWith(int numberToCompare, std::string_view id, const RuleOptions& options)
{
    if (id == LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID)
        return makeRule<LessThanNumberCountMatchOperatorCombination>(options.kind, numberToCompare, options.gridStyles,
                                                                     options.resultStyles);
    if (id == GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID)
        return makeRule<GreaterThanNumberCountMatchOperatorCombination>(options.kind, numberToCompare,
                                                                        options.gridStyles, options.resultStyles);
    return instantiateOperatorCombinationUsingId(id, options);
}

} // namespace bristlow::legacy
