/*
 * Builds the two recipes that count blank blocks or blocks with a number. Both use the same mix of
 * blanks and random numbers and the same operator chain; one flag selects the identifier, the
 * wording and the mark that is counted.
 */
#include "rules/core/numbers/empty_block_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

NumberRecipe emptinessCount(bool countsEmpty)
{
    // Blanks are the .with side whichever kind is counted, and only .countsWith changes. They are
    // a constant, so the generator is needed just for the other side.
    const PropertyCount count{
        .with = [](int n, const GeneratorInUse&) { return drawEach(n, [] { return EMPTY_BLOCK_NUMBER; }); },
        .without = drawnBy(&INumberGenerator::generateRandomNumbers),
        .countsWith = countsEmpty};
    // The chain marks each block as empty or not, then counts the wanted mark. A line of 5, blank,
    // 8 gives 1 for the empty blocks and 2 for the others.
    return {.traits = {.id = countsEmpty ? EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID
                                         : NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                       .difficulty = PerceivedDifficulty::EASY,
                       .displayName = countsEmpty ? EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME
                                                  : NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME},
            .sentence = countsEmpty ? getEmptyBlocksCountMatchRowColumnTextCondition()
                                    : getNonEmptyBlocksCountMatchRowColumnTextCondition(),
            .filler = count.filler(),
            .counter = {chainOf(EmptyNonEmptyCheckOperator{}, MatchCountOperator{}),
                        {EMPTY_OBJECT, count.countedMark(BLOCK_NUMBER_TYPE::EMPTY, BLOCK_NUMBER_TYPE::NOT_EMPTY)}},
            .generator = {.needs = GeneratorInterface::NUMBER,
                          .fallback = [] { return getGeneralNumberGeneratorForResultMatching(currentLevelNum()); }}};
}

} // namespace

NumberRecipe emptyBlocksCount()
{
    return emptinessCount(true);
}

NumberRecipe nonEmptyBlocksCount()
{
    return emptinessCount(false);
}

} // namespace bristlow
