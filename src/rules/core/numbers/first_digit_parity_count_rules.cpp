#include "rules/core/numbers/first_digit_parity_count_rules.h"

#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

FirstDigitEvenCountMatchOperatorCombination::FirstDigitEvenCountMatchOperatorCombination(int gridStyles,
                                                                                         int resultStyles)
    : PropertyCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(FirstDigitOperator{}, OddEvenCheckOperator{}, MatchCountOperator{});
}

RuleTraits FirstDigitEvenCountMatchOperatorCombination::traits() const
{
    return {FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence FirstDigitEvenCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitEvenCountMatchRowColumnTextCondition();
}

Parameters FirstDigitEvenCountMatchOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, EMPTY_OBJECT, countedMark(NUMBER_TYPE::EVEN, NUMBER_TYPE::ODD)};
}

Numbers FirstDigitEvenCountMatchOperatorCombination::numbersWithProperty(int count)
{
    return twoDigitNumbers(count, DigitPlace::FIRST, {2, 4, 6, 8});
}

Numbers FirstDigitEvenCountMatchOperatorCombination::numbersWithoutProperty(int count)
{
    return twoDigitNumbers(count, DigitPlace::FIRST, {1, 3, 5, 7, 9});
}

RuleTraits FirstDigitOddCountMatchOperatorCombination::traits() const
{
    return {FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence FirstDigitOddCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitOddCountMatchRowColumnTextCondition();
}

} // namespace bristlow
