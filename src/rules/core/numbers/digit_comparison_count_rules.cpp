#include "rules/core/numbers/digit_comparison_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

DigitComparisonCountOperatorCombination::DigitComparisonCountOperatorCombination(int gridStyles, int resultStyles,
                                                                                 DigitPlace place)
    : PropertyCountOperatorCombination(gridStyles, resultStyles), place_(place), numberToCompare_(Random::range(3, 8))
{
    if (place == DigitPlace::FIRST)
        useChain(FirstDigitOperator{}, LessThanGreaterThanOperator{}, MatchCountOperator{});
    else
        useChain(LastDigitOperator{}, LessThanGreaterThanOperator{}, MatchCountOperator{});
}

Parameters DigitComparisonCountOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, numberParameter(numberToCompare_),
            countedMark(NUMBER_STATUS::GREATER_THAN, NUMBER_STATUS::LESS_THAN)};
}

Numbers DigitComparisonCountOperatorCombination::numbersWithProperty(int count)
{
    return twoDigitNumbers(count, place_, numbersBetween(numberToCompare_ + 1, 9));
}

Numbers DigitComparisonCountOperatorCombination::numbersWithoutProperty(int count)
{
    return twoDigitNumbers(count, place_, numbersBetween(1, numberToCompare_ - 1));
}

RuleTraits FirstDigitGreaterThanNumberCountMatchOperatorCombination::traits() const
{
    return {FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence FirstDigitGreaterThanNumberCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitGreaterThanNumberCountMatchRowColumnTextCondition(numberToCompare());
}

RuleTraits FirstDigitLessThanNumberCountMatchOperatorCombination::traits() const
{
    return {FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence FirstDigitLessThanNumberCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitLessThanNumberCountMatchRowColumnTextCondition(numberToCompare());
}

RuleTraits LastDigitGreaterThanNumberCountMatchOperatorCombination::traits() const
{
    return {LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence LastDigitGreaterThanNumberCountMatchOperatorCombination::sentence() const
{
    return getLastDigitGreaterThanNumberCountMatchRowColumnTextCondition(numberToCompare());
}

RuleTraits LastDigitLessThanNumberCountMatchOperatorCombination::traits() const
{
    return {LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence LastDigitLessThanNumberCountMatchOperatorCombination::sentence() const
{
    return getLastDigitLessThanNumberCountMatchRowColumnTextCondition(numberToCompare());
}

} // namespace bristlow
