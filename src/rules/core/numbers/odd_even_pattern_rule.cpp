/*
 * Builds a grid whose answer line gives each of its colours one parity. The line is chosen first,
 * then a pattern of colours and parities, then numbers that fit it. The rest of the grid is filled
 * with random odd and even numbers or, when the rule allows only one way to swipe, usually with
 * near misses. Those follow the pattern on lines crossing the answer, reverse it on a line beside
 * the answer, or do both, and all are drawn from the same pattern as the answer.
 */
#include "rules/core/numbers/odd_even_pattern_rule.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/grid_filling.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

// A percentage: rules with one way to look get the near-miss grid three times in four and the
// plain one otherwise.
constexpr int NEAR_MISS_CHANCE = 75;

bool coinToss()
{
    return Util::getProbabilityBoolValue(50);
}

/// The lines swiped the same way as this one, in order, without it.
std::vector<Swipe> linesBeside(const Swipe& line, int numRows, int numColumns)
{
    // For answer row 2 in a grid of 4 rows this gives rows 0, 1 and 3. The list is empty if only
    // one line runs that way.
    const SwipeDirection way = line.correctSwipeDirection();
    std::vector<Swipe> lines;
    for (int index = 0; index < (isAlongRow(way) ? numRows : numColumns); ++index)
        if (Swipe other{way, index}; other != line)
            lines.push_back(other);
    return lines;
}

} // namespace

OddEvenNumbersMatchOperatorCombination::OddEvenNumbersMatchOperatorCombination(int gridStyles, int resultStyles)
    : ColorConditionOperatorCombination(gridStyles, resultStyles)
{
    useChain(OddEvenCheckOperator{});
}

RuleTraits OddEvenNumbersMatchOperatorCombination::traits() const
{
    return {.id = ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::ODD_EVEN,
            .min1Block = Min1Block::NEVER,
            .displayName = ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence OddEvenNumbersMatchOperatorCombination::sentence() const
{
    return getOddEvenNumberMatchRowColumnTextCondition();
}

Puzzle OddEvenNumbersMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    const int length = line.length(numRows, numColumns);
    // The pattern needs the line's length, and the planted numbers need the pattern, so these
    // steps cannot change places.
    const StyleDictionary pattern = getSelectedMatchConditionStyleDictionary(length, styles);
    const ColoredNumbers planted = getSelectedMatchConditionNumbers(length, pattern);
    // With only one way to look, the answer would stand out.
    if (getOperatorCombinationType() != RuleKind::ROW_OR_COLUMN && Util::getProbabilityBoolValue(NEAR_MISS_CHANCE))
        return puzzleOf(gridWithNearMisses(numRows, numColumns, styles, line, planted, pattern), line);
    // The planted line brings its own numbers, so a row answer on 4 rows by 5 columns leaves 20 -
    // 5 = 15 to draw.
    const Numbers filler =
        generator<IOddEvenNumberGenerator>().generateRandomOddEvenNumbers(numRows * numColumns - length);
    return puzzleOf(gridAroundLine(numRows, numColumns, styles, line, planted, filler), line);
}

NumberGeneratorPtr OddEvenNumbersMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getNumberGeneratorForOddEvenNumberMatching(currentLevelNum());
}

int OddEvenNumbersMatchOperatorCombination::drawLineNumber(bool isOdd) const
{
    // Relies on a generator that offers odd and even draws, which is why the class names ODD_EVEN
    // as its mandatory interface.
    const auto& source = generator<IOddEvenNumberGenerator>();
    return isOdd ? source.generateRandomOddNumber() : source.generateRandomEvenNumber();
}

auto OddEvenNumbersMatchOperatorCombination::getSelectedMatchConditionStyleDictionary(int count, const Styles& styles)
    -> StyleDictionary
{
    StyleDictionary pattern;
    for (int place = 0; place < count; ++place) {
        const GridStyle style = Random::pick(styles);
        // Tossed for every place; a colour keeps the parity of its first place.
        const bool isOdd = coinToss();
        // Places drawn as red, blue, red with tosses odd, even, even give red odd and blue even;
        // the third toss is dropped. The pattern lists each colour once, so it can be shorter than
        // count, and it does not record which place had which colour.
        if (std::ranges::find(pattern, style, &ColorCondition::style) == pattern.end())
            pattern.push_back({style, isOdd});
    }
    return pattern;
}

GridBlockMatrix OddEvenNumbersMatchOperatorCombination::gridWithNearMisses(int numRows, int numColumns,
                                                                           const Styles& styles, const Swipe& line,
                                                                           const ColoredNumbers& planted,
                                                                           const StyleDictionary& pattern) const
{
    // The first lines across the answer follow its pattern wherever it leaves them free, and one line beside it may
    // show the exact opposite.
    const bool alongRow = isAlongRow(line.correctSwipeDirection());
    const int length = line.length(numRows, numColumns);
    // For a row answer on 4 rows by 5 columns, length is 5 and acrossLength is 4: five columns
    // cross the answer, with four blocks each.
    const int acrossLength = alongRow ? numRows : numColumns;
    // Half of the time no crossing line follows the pattern. Otherwise 1 to length - 1 of them do,
    // so at least one is left to chance; the range needs a length of 2 or more.
    const int following = coinToss() ? Random::range(1, length) : 0;
    std::optional<Swipe> opposite;
    ColoredNumbers oppositeBlocks;
    // With no followers the opposite line is certain, so there is at least one kind of near miss
    // in the grid. With followers it is added half of the time.
    if (following == 0 || coinToss()) {
        opposite = Random::pick(linesBeside(line, numRows, numColumns));
        oppositeBlocks = getOppositeMatchConditionNumbers(length, pattern);
    }

    // The colours drawn here last for blocks that neither a planted line nor a follower claims.
    // The blank contents are placeholders, since each block is either planted or filled in the
    // loop below.
    GridBlockMatrix grid =
        fillGrid(numRows, numColumns, styles, [](int, int) { return numberContent(EMPTY_BLOCK_NUMBER); });
    // Both planted lines run the same way at different indexes, so neither can overwrite the
    // other.
    plant(grid, line, planted);
    if (opposite)
        plant(grid, *opposite, oppositeBlocks);
    const auto isFree = [&](int row, int column) {
        return !line.placeOf(row, column) && !(opposite && opposite->placeOf(row, column));
    };
    const auto& source = generator<IOddEvenNumberGenerator>();
    for (int across = 0; across < length; ++across) {
        // A follower is drawn for the full crossing line, including blocks already planted. Those
        // draws go unused, but they keep followers[place] in step with the block at that place.
        const ColoredNumbers followers =
            across < following ? getSelectedMatchConditionNumbers(acrossLength, pattern) : ColoredNumbers{};
        for (int place = 0; place < acrossLength; ++place) {
            // Here across counts along the answer and place along the crossing line, so for a row
            // answer across is the column, and for a column answer it is the row.
            const int row = alongRow ? place : across;
            const int column = alongRow ? across : place;
            if (!isFree(row, column))
                continue;
            GridBlockInfo& block = grid.at(row, column);
            if (across < following) {
                block.gridStyle = followers[place].style;
                block.gridBlockContentInfo = numberContent(followers[place].number);
            } else {
                // Only the number is set, so the block keeps its random colour and may break the
                // pattern.
                block.gridBlockContentInfo = numberContent(source.generateRandomOddEvenNumbers(1).front());
            }
        }
    }
    return grid;
}

} // namespace bristlow
