#include "rules/core/numbers/sign_count_rules.h"

#include "rules/core/generators/general_number_generator.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

PositiveNumberBlocksCountMatchOperatorCombination::PositiveNumberBlocksCountMatchOperatorCombination(int gridStyles,
                                                                                                     int resultStyles)
    : PropertyCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(PositiveNegativeCheckOperator{}, MatchCountOperator{});
}

RuleTraits PositiveNumberBlocksCountMatchOperatorCombination::traits() const
{
    return {.id = POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .displayName = POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence PositiveNumberBlocksCountMatchOperatorCombination::sentence() const
{
    return getPositiveNumberBlocksCountMatchRowColumnTextCondition();
}

Parameters PositiveNumberBlocksCountMatchOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, countedMark(NUMBER_TYPE::POSITIVE, NUMBER_TYPE::NEGATIVE)};
}

Numbers PositiveNumberBlocksCountMatchOperatorCombination::numbersWithProperty(int count)
{
    return generator().generateRandomPositiveNumbers(count);
}

Numbers PositiveNumberBlocksCountMatchOperatorCombination::numbersWithoutProperty(int count)
{
    return generator().generateRandomNegativeNumbers(count);
}

NumberGeneratorPtr PositiveNumberBlocksCountMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return std::make_shared<GeneralNumberGenerator>(1, 9, 70);
}

RuleTraits NegativeNumberBlocksCountMatchOperatorCombination::traits() const
{
    return {.id = NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .displayName = NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence NegativeNumberBlocksCountMatchOperatorCombination::sentence() const
{
    return getNegativeNumberBlocksCountMatchRowColumnTextCondition();
}

} // namespace bristlow
