/*
 * Writes the recipes for lines whose numbers, first digits or last digits rise or fall, and builds
 * the grid around such a line. Each filler returns numbers already in order, with the direction
 * left to a coin toss. generateInfoWrapper asks for just one line's worth, lays them along the
 * chosen line and gives the other blocks random picks from the same numbers. The recipe's counter
 * holds the chain that checks the order, on whole numbers or on one digit.
 */
#include "rules/core/numbers/number_order_rules.h"

#include "engine/core/random.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

/// Rising, or falling when an even coin shows 1.
Numbers inTossedOrder(Numbers numbers)
{
    // {5, 2, 9} becomes {2, 5, 9}, or {9, 5, 2} after the reversal. Equal numbers end up side by
    // side, so a strict order needs distinct input.
    std::ranges::sort(numbers);
    if (Random::range(0, 2) == 1)
        std::ranges::reverse(numbers);
    return numbers;
}

/// The digits of a line are put in order before each is drawn into a number of its own.
NumberFiller orderedDigits(DigitPlace place, int (*drawNumDigits)())
{
    // The place and the function pointer are captured by value because the filler is called after
    // this function has returned. The grid's generator is not used here.
    return [=](int count, const GeneratorInUse&) {
        Numbers numbers;
        // Only the digits are in order, not the numbers built from them: last digits 2, 5, 8 may
        // become 42, 15, 78.
        for (const int digit : inTossedOrder(GeneralNumberGenerator(1, 9, 0).generateRandomNumbers(count)))
            numbers.push_back(numberWithDigit(place, digit, drawNumDigits()));
        return numbers;
    };
}

/// The level's generator is drawn for each grid, even by the rules that draw their digits themselves.
GeneratorChoice levelGenerator()
{
    // The level number is read when a grid asks for its generator, not when the recipe is written.
    return {.own = [](int, int) { return getGeneralNumberGeneratorForResultMatching(currentLevelNum()); }};
}

} // namespace

NumberRecipe ascDescNumbers()
{
    return {.traits = orderRuleTraits(ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL),
            .sentence = getAscDescNumbersMatchRowColumnTextCondition(),
            .filler =
                [](int count, const GeneratorInUse& from) {
                    // A repeated number would leave two equal neighbours after sorting, and the
                    // line would no longer rise or fall strictly.
                    from.as().setRepeatProbability(0);
                    return inTossedOrder(from.as().generateRandomNumbers(count));
                },
            .counter = {chainOf(NumbersOrderOperator{})},
            .generator = levelGenerator()};
}

NumberRecipe firstDigitAscDescNumbers()
{
    // The upper bound of Random::range is exclusive, so each number gets 1 to 3 digits of its own:
    // first digits 3, 5, 8 may become 312, 5, 84.
    return {.traits = orderRuleTraits(FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID,
                                      PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY),
            .sentence = getFirstDigitAscDescNumbersMatchRowColumnTextCondition(),
            .filler = orderedDigits(DigitPlace::FIRST, [] { return Random::range(1, 4); }),
            .counter = {chainOnDigit(DigitPlace::FIRST, NumbersOrderOperator{})},
            .generator = levelGenerator()};
}

NumberRecipe lastDigitAscDescNumbers()
{
    return {.traits = orderRuleTraits(LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID,
                                      PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY),
            .sentence = getLastDigitAscDescNumbersMatchRowColumnTextCondition(),
            .filler = orderedDigits(DigitPlace::LAST, [] { return 2; }),
            .counter = {chainOnDigit(DigitPlace::LAST, NumbersOrderOperator{})},
            .generator = levelGenerator()};
}

Puzzle OrderedLineNumberRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    // The way, the grid's one colour, the line, then its numbers.
    const SwipeDirection direction = chooseDirection();
    const GridStyle style = Random::pick(styles);
    const bool isRow = isAlongRow(direction);
    // On 3 rows by 5 columns, a row answer has index 0 to 2 and takes 5 numbers, while a column
    // answer has index 0 to 4 and takes 3.
    const Swipe line{direction, Random::range(0, isRow ? numRows : numColumns)};
    const Numbers ordered = recipe().filler(isRow ? numColumns : numRows, generatorInUse());

    // Every other block repeats one of the line's numbers.
    return puzzleOf(fillGridInOneStyle(numRows, numColumns, style,
                                       [&](int row, int column) {
                                           // Blocks on the line have a place, which indexes the
                                           // ordered numbers; at() throws if the filler returned
                                           // fewer numbers than the line is long.
                                           const std::optional<int> place = line.placeOf(row, column);
                                           return numberContent(place ? ordered.at(*place) : Random::pick(ordered));
                                       }),
                    line);
}

} // namespace bristlow
