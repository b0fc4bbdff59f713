#include "rules/core/numbers/comparison_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

LessThanNumberCountMatchOperatorCombination::LessThanNumberCountMatchOperatorCombination(int numberToCompare,
                                                                                         int gridStyles,
                                                                                         int resultStyles)
    : PropertyCountOperatorCombination(gridStyles, resultStyles), numberToCompare(numberToCompare)
{
    useChain(LessThanGreaterThanOperator{}, MatchCountOperator{});
}

RuleTraits LessThanNumberCountMatchOperatorCombination::traits() const
{
    return {.id = LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::HARD,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence LessThanNumberCountMatchOperatorCombination::sentence() const
{
    return getLessThanNumberCountMatchRowColumnTextCondition(numberToCompare);
}

Parameters LessThanNumberCountMatchOperatorCombination::parameters() const
{
    return {numberParameter(numberToCompare), countedMark(NUMBER_STATUS::LESS_THAN, NUMBER_STATUS::GREATER_THAN)};
}

Numbers LessThanNumberCountMatchOperatorCombination::numbersWithProperty(int count)
{
    return generator().generateRandomLessThanNumbers(count, numberToCompare);
}

Numbers LessThanNumberCountMatchOperatorCombination::numbersWithoutProperty(int count)
{
    return generator().generateRandomGreaterThanNumbers(count, numberToCompare);
}

NumberGeneratorPtr LessThanNumberCountMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getGeneralNumberGeneratorForResultMatching(currentLevelNum());
}

RuleTraits GreaterThanNumberCountMatchOperatorCombination::traits() const
{
    return {.id = GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::HARD,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence GreaterThanNumberCountMatchOperatorCombination::sentence() const
{
    return getGreaterThanNumberCountMatchRowColumnTextCondition(numberToCompare);
}

} // namespace bristlow
