/*
 * Describes two counting rules as data: one builder fills in the whole recipe, and a flag says
 * which sign is counted. The flag picks the id, the name, the sentence and the counted mark
 * together, so the text and the count change sides at once. The two exported functions do no more
 * than pass that flag.
 */
#include "rules/core/numbers/sign_count_rules.h"

#include "rules/core/generators/general_number_generator.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

NumberRecipe signCount(bool countsPositive)
{
    // The positive draw is the "with" side in both rules; only countsWith changes. The marks given
    // to countedMark below follow the same order, positive first, so swapping one pair without the
    // other would count the wrong sign.
    const PropertyCount count{.with = drawnBy(&IPositiveNegativeNumberGenerator::generateRandomPositiveNumbers),
                              .without = drawnBy(&IPositiveNegativeNumberGenerator::generateRandomNegativeNumbers),
                              .countsWith = countsPositive};
    // The fallback is a function, so its generator is made when it is called and not with the
    // recipe.
    return {.traits = {.id = countsPositive ? POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID
                                            : NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                       .difficulty = PerceivedDifficulty::VERY_EASY,
                       .displayName = countsPositive
                                          ? POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME
                                          : NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME},
            .sentence = countsPositive ? getPositiveNumberBlocksCountMatchRowColumnTextCondition()
                                       : getNegativeNumberBlocksCountMatchRowColumnTextCondition(),
            .filler = count.filler(),
            .counter = {chainOf(PositiveNegativeCheckOperator{}, MatchCountOperator{}),
                        {EMPTY_OBJECT, count.countedMark(NUMBER_TYPE::POSITIVE, NUMBER_TYPE::NEGATIVE)}},
            .generator = {.needs = GeneratorInterface::NUMBER,
                          .fallback = [] { return std::make_shared<GeneralNumberGenerator>(1, 9, 70); }}};
}

} // namespace

NumberRecipe positiveNumberBlocksCount()
{
    return signCount(true);
}

NumberRecipe negativeNumberBlocksCount()
{
    return signCount(false);
}

} // namespace bristlow
