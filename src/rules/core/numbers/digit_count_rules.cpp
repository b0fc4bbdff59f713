/*
 * Builds three recipes for puzzles about the digits of numbers. Each pairs a filler, which makes
 * the grid's numbers, with an operator chain that reduces a line to one count. The filler gives
 * each block a rank from 1 to 3, and the recipe decides whether that rank means the length of the
 * number or how often the drawn digit occurs in it. The digit belongs to the generator in use, so
 * filler, sentence and counter ask that generator for it when they run.
 */
#include "rules/core/numbers/digit_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

// Ends the loop over ranks and also limits the length drawn in digitsCountOfNumberCount, so a
// change affects both. numbersWithDigitTimes has no case of its own above 3.
constexpr int HIGHEST_RANK = 3;

/// A large grid gets simpler numbers.
int drawRank(int blockCount)
{
    // The pair holds the highest roll for rank 1 and for rank 2. With nine blocks a roll of 25
    // gives 1, 26 gives 2 and 71 gives 3; with ten blocks those same rolls give 1, 1 and 2.
    const auto [firstUpTo, secondUpTo] = blockCount < 10 ? std::pair(25, 70) : std::pair(35, 90);
    const int roll = Random::range(0, 101);
    if (roll <= firstUpTo)
        return 1;
    return roll <= secondUpTo ? 2 : HIGHEST_RANK;
}

/// The rank is 1, 2 or 3.
using NumbersOfRank = Numbers (*)(int count, int rank, const GeneratorInUse& generator);

// The returned filler copies the function pointer, so it can run long after this call has ended.
NumberFiller rankedNumbers(NumbersOfRank numbersOfRank)
{
    return [=](int blockCount, const GeneratorInUse& generator) {
        // One rank is drawn per block, then the blocks of equal rank are requested together. Ranks
        // 1, 3, 1, 2 lead to requests for two numbers of rank 1, one of rank 2 and one of rank 3.
        const Numbers ranks = drawEach(blockCount, [blockCount] { return drawRank(blockCount); });
        Numbers numbers;
        for (int rank = 1; rank <= HIGHEST_RANK; ++rank) {
            const auto count = static_cast<int>(std::ranges::count(ranks, rank));
            // This also runs with a count of 0, and an empty result is then expected, which is why
            // the fallback checks the count first.
            Numbers ofRank = numbersOfRank(count, rank, generator);
            // A rank that the range has no number for is made up with the simplest ones.
            if (count > 0 && ofRank.empty())
                ofRank = numbersOfRank(count, 1, generator);
            numbers.insert(numbers.end(), ofRank.begin(), ofRank.end());
        }
        // Until here the numbers stand in order of rank, so without the shuffle the simple ones
        // would fill the first blocks.
        Random::shuffleApart(numbers);
        return numbers;
    };
}

Numbers numbersOfLength(int count, int length, const GeneratorInUse& generator)
{
    return generator.as<IDigitContainingNumberGenerator>().getDigitContainingNumbersWithNumDigits(count, length);
}

Numbers numbersWithDigitTimes(int count, int occurrences, const GeneratorInUse& generator)
{
    const auto& source = generator.as<IDigitContainingNumberGenerator>();
    // The default serves rank 3, the only other rank that rankedNumbers passes.
    switch (occurrences) {
    case 1: return source.getSingleDigitContainingNumbers(count);
    case 2: return source.getDoubleDigitContainingNumbers(count);
    default: return source.getTripleDigitContainingNumbers(count);
    }
}

constexpr int LONGEST_NUMBERS = 10000;

GeneratorChoice digitContainingGenerator()
{
    // A grid of 2 by 3 has 6 blocks and gets the maximum of 10000, while one of 3 by 3 has 9 and
    // gets 1000. The digit is drawn anew whenever a generator is made here.
    return {.needs = GeneratorInterface::DIGIT_CONTAINING, .own = [](int numRows, int numColumns) {
                // Only a small grid has blocks wide enough for long numbers.
                const int maxNumber = numRows * numColumns < 7 ? LONGEST_NUMBERS : 1000;
                return std::make_shared<DigitContainingNumberGenerator>(Random::range(0, 10), 0, maxNumber, 0);
            }};
}

} // namespace

NumberRecipe specificDigitCount()
{
    return {
        .traits = {.id = DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                   .difficulty = PerceivedDifficulty::NORMAL,
                   .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
                   .displayName = DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME},
        .sentence =
            [](const GeneratorInUse& from) { return getDigitsCountMatchRowColumnTextCondition(selectedDigit(from)); },
        .filler = rankedNumbers(numbersWithDigitTimes),
        .counter = {chainOf(SpecificDigitCountOperator{}),
                    [](const GeneratorInUse& from) { return Parameters{numberParameter(selectedDigit(from))}; }},
        .generator = digitContainingGenerator()};
}

NumberRecipe totalDigitsCount()
{
    // The rank serves as the length here. The counter needs no parameters: 12, 305 and 7 become 2,
    // 3 and 1, which add up to 6.
    return {.traits = {TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
                       ROW_COLUMN_COUNT_PLAYER_FRIENDLY},
            .sentence = getTotalDigitsCountMatchRowColumnTextCondition(),
            .filler = rankedNumbers(numbersOfLength),
            .counter = {chainOf(AllDigitsCountOperator{}, PlusOperator{})},
            .generator = digitContainingGenerator()};
}

NumberRecipe digitsCountOfNumberCount()
{
    // Drawn when the targets are first counted, or the sentence first read.
    const DrawnOnce numDigitsOfNumbersToMatch([] { return Random::range(1, HIGHEST_RANK + 1); });
    // Sentence and counter share the one drawn length, or the text could name another length than
    // the one counted. The first parameter is empty because only the second step compares. With a
    // length of 2, a line of 14, 305 and 27 becomes 2, 3 and 2, which counts as 2.
    return {.traits = {DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
                       ROW_COLUMN_COUNT_PLAYER_FRIENDLY},
            .sentence =
                [=](const GeneratorInUse&) {
                    return getDigitCountOfNumberCountMatchRowColumnTextCondition(numDigitsOfNumbersToMatch());
                },
            .filler = rankedNumbers(numbersOfLength),
            .counter = {chainOf(AllDigitsCountOperator{}, MatchCountOperator{}),
                        [=](const GeneratorInUse&) {
                            return Parameters{EMPTY_OBJECT, numberParameter(numDigitsOfNumbersToMatch())};
                        }},
            // Its numbers are never longer than three digits, so it need not mind the grid's size.
            .generator = {.needs = GeneratorInterface::DIGIT_CONTAINING, .own = [](int, int) {
                              return std::make_shared<DigitContainingNumberGenerator>(Random::range(0, 10), 0,
                                                                                      LONGEST_NUMBERS, 0);
                          }}};
}

} // namespace bristlow
