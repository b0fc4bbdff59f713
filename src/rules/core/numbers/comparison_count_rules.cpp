/*
 * Writes the recipe for counting the numbers of a line on one side of a given number. Both rules
 * share one builder and differ in a flag, which selects the side that is counted along with the
 * id, the name and the sentence.
 */
#include "rules/core/numbers/comparison_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

NumberRecipe comparisonCount(int numberToCompare, bool countsLess)
{
    // The smaller numbers are the ones "with" the property in both rules; only countsWith turns
    // the count round. Both draws leave out the compared number: in the base generator, 4 gives -4
    // to 3 on one side and 5 to 12 on the other.
    const PropertyCount count{
        .with = drawnBy(&ILessThanGreaterThanNumberGenerator::generateRandomLessThanNumbers, numberToCompare),
        .without = drawnBy(&ILessThanGreaterThanNumberGenerator::generateRandomGreaterThanNumbers, numberToCompare),
        .countsWith = countsLess};
    // Designated initializers must stay in the order in which the members are declared. In the
    // counter, the number to compare with precedes the mark to count, just as the comparison
    // precedes the counting in the chain. The two statuses are passed in the order of with and
    // without, and have to be swapped if those are. The fallback is a lambda, so the level is read
    // when it runs, not when the recipe is written.
    return {.traits = {.id = countsLess ? LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID
                                        : GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                       .difficulty = PerceivedDifficulty::HARD,
                       .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
                       .displayName = countsLess ? LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME
                                                 : GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME},
            .sentence = countsLess ? getLessThanNumberCountMatchRowColumnTextCondition(numberToCompare)
                                   : getGreaterThanNumberCountMatchRowColumnTextCondition(numberToCompare),
            .filler = count.filler(),
            .counter = {chainOf(LessThanGreaterThanOperator{}, MatchCountOperator{}),
                        {numberParameter(numberToCompare),
                         count.countedMark(NUMBER_STATUS::LESS_THAN, NUMBER_STATUS::GREATER_THAN)}},
            .generator = {.needs = GeneratorInterface::LESS_THAN_GREATER_THAN,
                          .fallback = [] { return getGeneralNumberGeneratorForResultMatching(currentLevelNum()); }}};
}

} // namespace

NumberRecipe lessThanNumberCount(int numberToCompare)
{
    return comparisonCount(numberToCompare, true);
}

NumberRecipe greaterThanNumberCount(int numberToCompare)
{
    return comparisonCount(numberToCompare, false);
}

} // namespace bristlow
