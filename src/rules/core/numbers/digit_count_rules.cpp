#include "rules/core/numbers/digit_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr int HIGHEST_RANK = 3;

/// A large grid gets simpler numbers.
int drawRank(int blockCount)
{
    const auto [firstUpTo, secondUpTo] = blockCount < 10 ? std::pair(25, 70) : std::pair(35, 90);
    const int roll = Random::range(0, 101);
    if (roll <= firstUpTo)
        return 1;
    return roll <= secondUpTo ? 2 : HIGHEST_RANK;
}

} // namespace

Numbers DigitCountOperatorCombination::numbersOfRank(int count, int rank) const
{
    return generator<IDigitContainingNumberGenerator>().getDigitContainingNumbersWithNumDigits(count, rank);
}

int DigitCountOperatorCombination::selectedDigit() const
{
    return generator<DigitContainingNumberGenerator>().selectedDigit();
}

Numbers DigitCountOperatorCombination::generateNumbers(int numRows, int numColumns)
{
    const int total = numRows * numColumns;
    const Numbers ranks = drawEach(total, [total] { return drawRank(total); });
    Numbers numbers;
    for (int rank = 1; rank <= HIGHEST_RANK; ++rank)
        numbers = shuffledTogether(numbers, numbersOfRank(static_cast<int>(std::ranges::count(ranks, rank)), rank));
    return numbers;
}

NumberGeneratorPtr DigitCountOperatorCombination::getOverrideNumberGeneratorToUse(int numRows, int numColumns)
{
    // Only a small grid has blocks wide enough for long numbers.
    const int maxNumber = numRows * numColumns < 7 ? 10000 : 1000;
    return std::make_shared<DigitContainingNumberGenerator>(Random::range(0, 10), 0, maxNumber, 0);
}

SpecificDigitCountMatchOperatorCombination::SpecificDigitCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : DigitCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(SpecificDigitCountOperator{});
}

RuleTraits SpecificDigitCountMatchOperatorCombination::traits() const
{
    return {.id = DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence SpecificDigitCountMatchOperatorCombination::sentence() const
{
    return getDigitsCountMatchRowColumnTextCondition(selectedDigit());
}

Numbers SpecificDigitCountMatchOperatorCombination::numbersOfRank(int count, int occurrences) const
{
    const auto& source = generator<IDigitContainingNumberGenerator>();
    switch (occurrences) {
    case 1: return source.getSingleDigitContainingNumbers(count);
    case 2: return source.getDoubleDigitContainingNumbers(count);
    default: return source.getTripleDigitContainingNumbers(count);
    }
}

TotalDigitsCountMatchOperatorCombination::TotalDigitsCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : DigitCountOperatorCombination(gridStyles, resultStyles)
{
    useChain(AllDigitsCountOperator{}, PlusOperator{});
}

RuleTraits TotalDigitsCountMatchOperatorCombination::traits() const
{
    return {TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence TotalDigitsCountMatchOperatorCombination::sentence() const
{
    return getTotalDigitsCountMatchRowColumnTextCondition();
}

DigitsCountOfNumberCountMatchOperatorCombination::DigitsCountOfNumberCountMatchOperatorCombination(int gridStyles,
                                                                                                   int resultStyles)
    : DigitCountOperatorCombination(gridStyles, resultStyles),
      numDigitsOfNumbersToMatch(Random::range(1, HIGHEST_RANK + 1))
{
    useChain(AllDigitsCountOperator{}, MatchCountOperator{});
}

RuleTraits DigitsCountOfNumberCountMatchOperatorCombination::traits() const
{
    return {DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence DigitsCountOfNumberCountMatchOperatorCombination::sentence() const
{
    return getDigitCountOfNumberCountMatchRowColumnTextCondition(numDigitsOfNumbersToMatch);
}

} // namespace bristlow
