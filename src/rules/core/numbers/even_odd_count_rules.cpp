/*
 * Builds the two recipes that count even or odd numbers. They share the filler and the operator
 * chain, and one flag selects identifier, sentence and counted mark.
 */
#include "rules/core/numbers/even_odd_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

NumberRecipe parityCount(bool countsEven)
{
    // Even numbers are the .with side in both recipes, so the order of the marks given to
    // countedMark below must stay even, then odd.
    const PropertyCount count{.with = drawnBy(&IOddEvenNumberGenerator::generateRandomEvenNumbers),
                              .without = drawnBy(&IOddEvenNumberGenerator::generateRandomOddNumbers),
                              .countsWith = countsEven};
    // Each number becomes a parity mark, and the second step counts the wanted one. A line of 4, 7
    // and 10 gives 2 for even and 1 for odd.
    return {.traits = {countsEven ? EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID : ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                       PerceivedDifficulty::VERY_EASY},
            .sentence = countsEven ? getEvenNumbersCountMatchRowColumnTextCondition()
                                   : getOddNumbersCountMatchRowColumnTextCondition(),
            .filler = count.filler(),
            .counter = {chainOf(OddEvenCheckOperator{}, MatchCountOperator{}),
                        {EMPTY_OBJECT, count.countedMark(NUMBER_TYPE::EVEN, NUMBER_TYPE::ODD)}},
            .generator = {.needs = GeneratorInterface::ODD_EVEN,
                          .fallback = [] { return getNumberGeneratorForOddEvenNumberMatching(currentLevelNum()); }}};
}

} // namespace

NumberRecipe evenCount()
{
    return parityCount(true);
}

NumberRecipe oddCount()
{
    return parityCount(false);
}

} // namespace bristlow
