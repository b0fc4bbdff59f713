/*
 * Sets up the rule whose targets are the sum, difference or product of a line. The constructor
 * takes one operator for each way of swiping and refuses other kinds. When a grid is built, the
 * generator is chosen by grid size, and the numbers are then drawn from it in one batch.
 */
#include "rules/core/numbers/result_rule.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

// Looks only at the first step, not at what is chained behind it. Null passes, and chooseDirection
// later leaves that way out.
bool isCorrectTypeOfOperator(const IOperator* step)
{
    return !step || dynamic_cast<const PlusOperator*>(step) || dynamic_cast<const MinusOperator*>(step) ||
           dynamic_cast<const MultiplicationOperator*>(step);
}

OperatorPtr checked(OperatorPtr step)
{
    if (!isCorrectTypeOfOperator(step.get()))
        throw std::invalid_argument("Wrong Operator");
    return step;
}

} // namespace

ResultMatchOperatorCombination::ResultMatchOperatorCombination(int gridStyles, int resultStyles,
                                                               const OperatorsCombo& operators)
    : BaseAbstractNumericOperatorCombinationTemplate(gridStyles, resultStyles)
{
    leftOperator = checked(operators.leftOperator);
    rightOperator = checked(operators.rightOperator);
    topOperator = checked(operators.topOperator);
}

RuleTraits ResultMatchOperatorCombination::traits() const
{
    // With Min1Block::NEVER, needsMin1BlockCriteria stays false even when a target is 0.
    return {.id = RESULT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::ARITHMETIC_RESULTS,
            .min1Block = Min1Block::NEVER,
            .firstAppearanceSeconds = 0};
}

RuleSentence ResultMatchOperatorCombination::sentence() const
{
    return getResultMatchRowColumnTextCondition();
}

Numbers ResultMatchOperatorCombination::generateNumbers(int numRows, int numColumns)
{
    // The argument is a count, one number for each cell: 12 for 3 rows of 4.
    return generator().generateRandomNumbers(numRows * numColumns);
}

NumberGeneratorPtr ResultMatchOperatorCombination::getOverrideNumberGeneratorToUse(int numRows, int numColumns)
{
    return getNumberGeneratorForResultMatching(numRows, numColumns);
}

} // namespace bristlow
