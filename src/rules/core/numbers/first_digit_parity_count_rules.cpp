/*
 * Builds the two recipes that count numbers by the parity of their first digit. The filler makes
 * two-digit numbers itself and uses no generator from the grid, so the recipe names none.
 */
#include "rules/core/numbers/first_digit_parity_count_rules.h"

#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

NumberRecipe firstDigitParityCount(bool countsEven)
{
    const PropertyCount count{.with =
                                  [](int n, const GeneratorInUse&) {
                                      // There is no 0 here, because a two-digit number cannot
                                      // begin with it.
                                      return twoDigitNumbers(n, DigitPlace::FIRST, {2, 4, 6, 8});
                                  },
                              .without =
                                  [](int n, const GeneratorInUse&) {
                                      return twoDigitNumbers(n, DigitPlace::FIRST, {1, 3, 5, 7, 9});
                                  },
                              .countsWith = countsEven};
    // The first digit is taken before the parity check; in the other order the whole number would
    // be judged. 47 counts as even here, because of its 4. Only the third step has a parameter, so
    // two empty ones must come before it.
    return {.traits = {countsEven ? FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID
                                  : FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                       PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY},
            .sentence = countsEven ? getFirstDigitEvenCountMatchRowColumnTextCondition()
                                   : getFirstDigitOddCountMatchRowColumnTextCondition(),
            .filler = count.filler(),
            .counter = {chainOf(FirstDigitOperator{}, OddEvenCheckOperator{}, MatchCountOperator{}),
                        {EMPTY_OBJECT, EMPTY_OBJECT, count.countedMark(NUMBER_TYPE::EVEN, NUMBER_TYPE::ODD)}}};
}

} // namespace

NumberRecipe firstDigitEvenCount()
{
    return firstDigitParityCount(true);
}

NumberRecipe firstDigitOddCount()
{
    return firstDigitParityCount(false);
}

} // namespace bristlow
