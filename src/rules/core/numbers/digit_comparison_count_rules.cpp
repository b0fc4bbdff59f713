/*
 * Writes the recipes for counting the numbers of a line by how their first or last digit compares
 * with a number. One builder serves all four: it draws the number, makes a pool of digits on
 * either side of it and sets up the matching operators. The public functions only choose the
 * place, the side to count, the id and the sentence.
 */
#include "rules/core/numbers/digit_comparison_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

using Sentence = RuleSentence (*)(int numberToCompare);

NumberRecipe digitComparisonCount(DigitPlace place, bool countsGreater, std::string_view id, Sentence sentence)
{
    // Drawn once and then shared by the sentence, both digit pools and the counter, which must
    // agree. Starting at 3 leaves at least 1 and 2 below it, and 9 is always left above.
    const int numberToCompare = Random::range(3, 8);
    const PropertyCount count{.with =
                                  [=](int n, const GeneratorInUse&) {
                                      // For 5 the digits are 6 to 9 here and 1 to 4 in the other
                                      // pool, so the digit in question is never 5 itself. The
                                      // values are captured by copy because the recipe outlives
                                      // this call.
                                      return twoDigitNumbers(n, place, numbersBetween(numberToCompare + 1, 9));
                                  },
                              .without =
                                  [=](int n, const GeneratorInUse&) {
                                      // The pool starts at 1, so 0 is not offered even where the
                                      // last digit is compared.
                                      return twoDigitNumbers(n, place, numbersBetween(1, numberToCompare - 1));
                                  },
                              .countsWith = countsGreater};
    // The parameters have one entry more than in a plain comparison: EMPTY_OBJECT takes the first
    // slot, for the digit step, and pushes the number and the mark back to their own operators.
    // Here "with" means greater, so GREATER_THAN comes first among the statuses.
    return {.traits = {id, PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY},
            .sentence = sentence(numberToCompare),
            .filler = count.filler(),
            .counter = {chainOnDigit(place, LessThanGreaterThanOperator{}, MatchCountOperator{}),
                        {EMPTY_OBJECT, numberParameter(numberToCompare),
                         count.countedMark(NUMBER_STATUS::GREATER_THAN, NUMBER_STATUS::LESS_THAN)}}};
}

} // namespace

NumberRecipe firstDigitGreaterThanNumberCount()
{
    return digitComparisonCount(DigitPlace::FIRST, true, FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                getFirstDigitGreaterThanNumberCountMatchRowColumnTextCondition);
}

NumberRecipe firstDigitLessThanNumberCount()
{
    return digitComparisonCount(DigitPlace::FIRST, false, FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                getFirstDigitLessThanNumberCountMatchRowColumnTextCondition);
}

NumberRecipe lastDigitGreaterThanNumberCount()
{
    return digitComparisonCount(DigitPlace::LAST, true, LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                getLastDigitGreaterThanNumberCountMatchRowColumnTextCondition);
}

NumberRecipe lastDigitLessThanNumberCount()
{
    return digitComparisonCount(DigitPlace::LAST, false, LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                getLastDigitLessThanNumberCountMatchRowColumnTextCondition);
}

} // namespace bristlow
