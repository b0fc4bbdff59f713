#include "rules/core/numbers/empty_block_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

EmptyBlocksCountMatchOperatorCombination::EmptyBlocksCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : PropertyCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(EmptyNonEmptyCheckOperator{}, MatchCountOperator{});
}

RuleTraits EmptyBlocksCountMatchOperatorCombination::traits() const
{
    return {.id = EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::EASY,
            .displayName = EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence EmptyBlocksCountMatchOperatorCombination::sentence() const
{
    return getEmptyBlocksCountMatchRowColumnTextCondition();
}

Parameters EmptyBlocksCountMatchOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, countedMark(BLOCK_NUMBER_TYPE::EMPTY, BLOCK_NUMBER_TYPE::NOT_EMPTY)};
}

Numbers EmptyBlocksCountMatchOperatorCombination::numbersWithProperty(int count)
{
    return drawEach(count, [] { return EMPTY_BLOCK_NUMBER; });
}

Numbers EmptyBlocksCountMatchOperatorCombination::numbersWithoutProperty(int count)
{
    return generator().generateRandomNumbers(count);
}

NumberGeneratorPtr EmptyBlocksCountMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getGeneralNumberGeneratorForResultMatching(currentLevelNum());
}

RuleTraits NonEmptyBlocksCountMatchOperatorCombination::traits() const
{
    return {.id = NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::EASY,
            .displayName = NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence NonEmptyBlocksCountMatchOperatorCombination::sentence() const
{
    return getNonEmptyBlocksCountMatchRowColumnTextCondition();
}

} // namespace bristlow
