#include "rules/core/numbers/even_odd_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

EvenCountMatchOperatorCombination::EvenCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : PropertyCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(OddEvenCheckOperator{}, MatchCountOperator{});
}

RuleTraits EvenCountMatchOperatorCombination::traits() const
{
    return {EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::VERY_EASY};
}

RuleSentence EvenCountMatchOperatorCombination::sentence() const
{
    return getEvenNumbersCountMatchRowColumnTextCondition();
}

Parameters EvenCountMatchOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, countedMark(NUMBER_TYPE::EVEN, NUMBER_TYPE::ODD)};
}

Numbers EvenCountMatchOperatorCombination::numbersWithProperty(int count)
{
    return generator<IOddEvenNumberGenerator>().generateRandomEvenNumbers(count);
}

Numbers EvenCountMatchOperatorCombination::numbersWithoutProperty(int count)
{
    return generator<IOddEvenNumberGenerator>().generateRandomOddNumbers(count);
}

NumberGeneratorPtr EvenCountMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getNumberGeneratorForOddEvenNumberMatching(currentLevelNum());
}

RuleTraits OddCountMatchOperatorCombination::traits() const
{
    return {ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::VERY_EASY};
}

RuleSentence OddCountMatchOperatorCombination::sentence() const
{
    return getOddNumbersCountMatchRowColumnTextCondition();
}

} // namespace bristlow
