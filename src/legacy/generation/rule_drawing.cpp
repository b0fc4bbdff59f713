/*
 * Draws places and numbers by chance and builds rules from identifiers. The three functions share
 * no state: pick counts, level and options all come from the caller, so a number from
 * `drawNumberToCompare` reaches a rule only if it is passed on to `buildRuleComparingWith`.
 */
#include "legacy/generation/rule_drawing.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_factory.h"
#include "legacy/generation/level_tiers.h"
#include "rules/core/numbers/comparison_count_rules.h"

namespace bristlow::legacy {

int drawFavouringUnpicked(const std::vector<int>& timesPicked)
{
    constexpr int UNPICKED_WEIGHT = 40;
    constexpr int PICKED_WEIGHT = 20;
    const auto weightOf = [&timesPicked](std::size_t place) {
        return timesPicked[place] < 1 ? UNPICKED_WEIGHT : PICKED_WEIGHT;
    };
    // With counts {0, 3} the weights are 40 and 20, so draws of 1 to 40 give place 0 and draws of
    // 41 to 60 give place 1.
    int total = 0;
    for (std::size_t place = 0; place < timesPicked.size(); ++place)
        total += weightOf(place);
    // The first place whose share of the weights holds the draw.
    int reached = Random::range(1, total + 1);
    for (std::size_t place = 0; place < timesPicked.size(); ++place)
        if ((reached -= weightOf(place)) <= 0)
            return static_cast<int>(place);
    return Random::range(0, static_cast<int>(timesPicked.size()));
}

int drawNumberToCompare(int levelNum)
{
    // Each bound is inclusive: level 4 still draws from 2 to 4, level 5 from 3 to 7, and level 11
    // is the first that can draw a negative number or 0.
    constexpr Tier<std::pair<int, int>> RANGES[]{{4, {2, 4}}, {10, {3, 7}}, {EVERY_LEVEL, {-7, 7}}};
    const auto [lowest, highest] = onLevel(levelNum, RANGES);
    return Random::range(lowest, highest + 1);
}

RulePtr buildRuleComparingWith(int numberToCompare, std::string_view id, const RuleOptions& options)
{
    // Only these two identifiers use the number; for any other it is ignored.
    if (id == LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID)
        return makeRule<LessThanNumberCountMatchOperatorCombination>(options.kind, numberToCompare, options.gridStyles,
                                                                     options.resultStyles);
    if (id == GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID)
        return makeRule<GreaterThanNumberCountMatchOperatorCombination>(options.kind, numberToCompare,
                                                                        options.gridStyles, options.resultStyles);
    return instantiateOperatorCombinationUsingId(id, options);
}

} // namespace bristlow::legacy
