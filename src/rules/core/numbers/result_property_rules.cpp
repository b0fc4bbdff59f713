/*
 * Sets up the rules that judge a result by its parity, by its first or last digit, or by the
 * parity of its first digit. Each constructor passes the operators to its base and then sets the
 * steps that are applied to the result. The traits come from two helpers, one for parity and one
 * for digits, so rules of the same kind differ there only in their id. The first-digit parity rule
 * derives from the plain parity rule and inherits its choice of generator.
 */
#include "rules/core/numbers/result_property_rules.h"

#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/rule_hooks.h"

namespace bristlow {
namespace {

RuleTraits parityTraits(std::string_view id)
{
    return {.id = id,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::ODD_EVEN,
            .min1Block = Min1Block::NEVER};
}

RuleTraits digitTraits(std::string_view id)
{
    // No display is named here, unlike in parityTraits, so the digit rules keep the default of
    // RuleTraits.
    return {.id = id, .difficulty = PerceivedDifficulty::HARD, .min1Block = Min1Block::NEVER};
}

} // namespace

OddEvenResultMatchOperatorCombination::OddEvenResultMatchOperatorCombination(int gridStyles, int resultStyles,
                                                                             const OperatorsCombo& operators)
    : ResultPropertyOperatorCombination(gridStyles, resultStyles, operators)
{
    setCorrectResultOperator(OddEvenCheckOperator{});
}

RuleTraits OddEvenResultMatchOperatorCombination::traits() const
{
    return parityTraits(ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID);
}

NumberGeneratorPtr OddEvenResultMatchOperatorCombination::getOverrideNumberGeneratorToUse(int, int)
{
    // Ignores the grid's size and depends on the current level alone. The first-digit parity rule
    // inherits this, while the two digit rules below do not.
    return getGeneralNumberGeneratorForResultMatching(currentLevelNum());
}

FirstDigitResultOddEvenMatchOperatorCombination::FirstDigitResultOddEvenMatchOperatorCombination(
    int gridStyles, int resultStyles, const OperatorsCombo& operators)
    : OddEvenResultMatchOperatorCombination(gridStyles, resultStyles, operators)
{
    // The base constructor has already set the plain parity check by the time this runs. The order
    // of the steps matters: for a result of 36, the first digit is 3, which is odd, although 36
    // itself is even.
    setCorrectResultOperator(FirstDigitOperator{}, OddEvenCheckOperator{});
}

RuleTraits FirstDigitResultOddEvenMatchOperatorCombination::traits() const
{
    return parityTraits(FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID);
}

FirstDigitResultMatchOperatorCombination::FirstDigitResultMatchOperatorCombination(int gridStyles, int resultStyles,
                                                                                   const OperatorsCombo& operators)
    : ResultPropertyOperatorCombination(gridStyles, resultStyles, operators)
{
    // The digit itself is compared, with no parity step after it: 36 counts as 3.
    setCorrectResultOperator(FirstDigitOperator{});
}

RuleTraits FirstDigitResultMatchOperatorCombination::traits() const
{
    return digitTraits(FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID);
}

LastDigitResultMatchOperatorCombination::LastDigitResultMatchOperatorCombination(int gridStyles, int resultStyles,
                                                                                 const OperatorsCombo& operators)
    : ResultPropertyOperatorCombination(gridStyles, resultStyles, operators)
{
    // Here 36 counts as 6.
    setCorrectResultOperator(LastDigitOperator{});
}

RuleTraits LastDigitResultMatchOperatorCombination::traits() const
{
    return digitTraits(LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID);
}

} // namespace bristlow
