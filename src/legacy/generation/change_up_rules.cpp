/*
 * Supplies the fixed list of change-up rule identifiers, each with its offset from the first
 * level. DiscoveredOperators copies the list in this order when it is created, so an earlier row
 * is also introduced earlier among rules due at the same time.
 */
#include "legacy/generation/change_up_rules.h"

#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/digit_count_rules.h"
#include "rules/core/numbers/digit_exists_count_rules.h"
#include "rules/core/numbers/empty_block_count_rules.h"
#include "rules/core/numbers/multiples_rules.h"
#include "rules/core/numbers/number_match_rule.h"
#include "rules/core/numbers/odd_even_pattern_rule.h"
#include "rules/core/numbers/sign_count_rules.h"

namespace bristlow::legacy {

std::span<const ChangeUpRule> changeUpRules()
{
    // Static storage is needed because the returned span only points at the rows. Offsets must not
    // fall from row to row: getMaxLevelOnWhichOperatorsCanBeDiscovered reads the last one as the
    // largest.
    static constexpr ChangeUpRule RULES[]{
        {ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID, 0},
        {NUMBER_MATCH_OPERATOR_COMBINATION_ID, 0},
        {EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 1},
        {DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID, 2},
        {MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, 3},
        {FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, 4},
        {NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
        {LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 4},
    };
    // The array converts to a span of fifteen rows without copying them.
    return RULES;
}

} // namespace bristlow::legacy
