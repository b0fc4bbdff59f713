#include "rules/core/numbers/even_odd_count_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {

EvenCountMatchOperatorCombination::EvenCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : BaseAbstractNumericOperatorCombinationTemplate(gridStyles, resultStyles)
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

Numbers EvenCountMatchOperatorCombination::generateNumbers(int numRows, int numColumns)
{
    const int total = numRows * numColumns;
    const int share = drawCountedShare(total);
    const int evenCount = counted() == NUMBER_TYPE::EVEN ? share : total - share;
    const auto& source = generator<IOddEvenNumberGenerator>();
    const Numbers evens = source.generateRandomEvenNumbers(evenCount);
    return shuffledTogether(evens, source.generateRandomOddNumbers(total - evenCount));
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
