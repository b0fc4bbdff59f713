#include "rules/core/numbers/number_order_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/grid_filling.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

Numbers sorted(Numbers numbers)
{
    std::ranges::sort(numbers);
    return numbers;
}

Numbers risingDigits(int count)
{
    return sorted(GeneralNumberGenerator(1, 9, 0).generateRandomNumbers(count));
}

} // namespace

AscDescNumbersMatchOperatorCombination::AscDescNumbersMatchOperatorCombination(int gridStyles, int resultStyles)
    : OperatorCombination(gridStyles, resultStyles)
{
    useChain(NumbersOrderOperator{});
}

RuleTraits AscDescNumbersMatchOperatorCombination::traits() const
{
    return orderRuleTraits(ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL);
}

RuleSentence AscDescNumbersMatchOperatorCombination::sentence() const
{
    return getAscDescNumbersMatchRowColumnTextCondition();
}

Numbers AscDescNumbersMatchOperatorCombination::risingNumbers(int count)
{
    generator().setRepeatProbability(0);
    return sorted(generator().generateRandomNumbers(count));
}

Puzzle AscDescNumbersMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    Numbers ordered = risingNumbers(line.length(numRows, numColumns));
    if (Util::getProbabilityBoolValue(50))
        std::ranges::reverse(ordered);
    const auto contentAt = [&](int row, int column) {
        const std::optional<int> place = line.placeOf(row, column);
        return numberContent(place ? ordered[*place] : Random::pick(ordered));
    };
    return puzzleOf(fillGrid(numRows, numColumns, {Random::pick(styles)}, contentAt), line);
}

NumberGeneratorPtr AscDescNumbersMatchOperatorCombination::getOverrideNumberGeneratorToUse(int, int)
{
    return getGeneralNumberGeneratorForResultMatching(currentLevelNum());
}

FirstDigitAscDescNumbersMatchOperatorCombination::FirstDigitAscDescNumbersMatchOperatorCombination(int gridStyles,
                                                                                                   int resultStyles)
    : AscDescNumbersMatchOperatorCombination(gridStyles, resultStyles)
{
    useChain(FirstDigitOperator{}, NumbersOrderOperator{});
}

RuleTraits FirstDigitAscDescNumbersMatchOperatorCombination::traits() const
{
    return orderRuleTraits(FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
                           ROW_COLUMN_COUNT_PLAYER_FRIENDLY);
}

RuleSentence FirstDigitAscDescNumbersMatchOperatorCombination::sentence() const
{
    return getFirstDigitAscDescNumbersMatchRowColumnTextCondition();
}

Numbers FirstDigitAscDescNumbersMatchOperatorCombination::risingNumbers(int count)
{
    Numbers numbers;
    for (const int digit : risingDigits(count))
        numbers.push_back(numberWithDigit(DigitPlace::FIRST, digit, Random::range(1, 4)));
    return numbers;
}

LastDigitAscDescNumbersMatchOperatorCombination::LastDigitAscDescNumbersMatchOperatorCombination(int gridStyles,
                                                                                                 int resultStyles)
    : AscDescNumbersMatchOperatorCombination(gridStyles, resultStyles)
{
    useChain(LastDigitOperator{}, NumbersOrderOperator{});
}

RuleTraits LastDigitAscDescNumbersMatchOperatorCombination::traits() const
{
    return orderRuleTraits(LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD,
                           ROW_COLUMN_COUNT_PLAYER_FRIENDLY);
}

RuleSentence LastDigitAscDescNumbersMatchOperatorCombination::sentence() const
{
    return getLastDigitAscDescNumbersMatchRowColumnTextCondition();
}

Numbers LastDigitAscDescNumbersMatchOperatorCombination::risingNumbers(int count)
{
    Numbers numbers;
    for (const int digit : risingDigits(count))
        numbers.push_back(numberWithDigit(DigitPlace::LAST, digit, 2));
    return numbers;
}

} // namespace bristlow
