/*
 * Builds a grid in which the smallest and the largest number each stand once, and takes as answer
 * the line with the wanted one or both. One generateInfoWrapper serves all three rules and asks
 * wanted() which case it is in. It draws the direction, the two extremes and two cells, fills the
 * grid with numbers strictly between the extremes, and writes the extremes in last. The numbers
 * come straight from Random, not from the level's generator.
 */
#include "rules/core/numbers/whole_grid_extreme_rules.h"

#include "engine/core/random.h"
#include "rules/core/grid_filling.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

constexpr int MIDDLE = 49;
constexpr int LIMIT = 100;
// Leaves at least nine values between the extremes, so there is always something to fill the other
// cells with.
constexpr int GAP = 10;

struct Extremes {
    int min;
    int max;
};

struct Cell {
    int row;
    int column;
};

/// Excludes no row and no column.
constexpr Cell ANY_CELL{-30, -30};

/// The one that is sought keeps to its own half of the range.
Extremes getMinMaxNumbers(MIN_MAX_STATUS wanted)
{
    if (wanted == MIN_MAX_STATUS::MIN_ONLY) {
        // The upper bound of Random::range is left out, so min is 0 to 48 and max is at least min
        // + 10. For a min of 48, max is 58 to 99.
        const int min = Random::range(0, MIDDLE);
        return {min, Random::range(min + GAP, LIMIT)};
    }
    // Serves both MAX_ONLY and MIN_MAX_BOTH. For a max of 49, min is 0 to 38.
    const int max = Random::range(MIDDLE, LIMIT);
    return {Random::range(0, max - GAP), max};
}

int generateRandomNumberBetweenMinMax(const Extremes& extremes)
{
    // Leaves out both ends, so no filler equals an extreme: with 20 and 30 it gives 21 to 29.
    return Random::range(extremes.min + 1, extremes.max);
}

int indexOtherThan(int taken, int count)
{
    // With taken 1 and count 3, picks from 0 and 2. A taken index outside the range excludes
    // nothing, which is how ANY_CELL works. When it lies inside, count must be at least 2, so
    // these rules need two rows and two columns.
    return Random::pick(numbersWhere(numbersBetween(0, count - 1), [taken](int index) { return index != taken; }));
}

/// A cell that shares neither its row nor its column with the occupied one.
Cell getFreeRowColumnIndex(int numRows, int numColumns, Cell occupiedIndex)
{
    const int row = indexOtherThan(occupiedIndex.row, numRows);
    return {row, indexOtherThan(occupiedIndex.column, numColumns)};
}

RuleTraits extremeRuleTraits(std::string_view id)
{
    // The smallest number can be 0, and NEVER keeps such a target from adding the block text to
    // the rule.
    return {.id = id,
            .difficulty = PerceivedDifficulty::EASY,
            .display = TargetDisplay::NONE,
            .min1Block = Min1Block::NEVER};
}

} // namespace

MinNumberMatchWholeGridOperatorCombination::MinNumberMatchWholeGridOperatorCombination(int, int)
    : OperatorCombination(1, 1)
{
    useChain(MinMaxWholeGridOperator{});
}

RuleTraits MinNumberMatchWholeGridOperatorCombination::traits() const
{
    return extremeRuleTraits(MIN_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID);
}

RuleSentence MinNumberMatchWholeGridOperatorCombination::sentence() const
{
    return getMinNumberMatchWholeGridRowColumnTextCondition();
}

Puzzle MinNumberMatchWholeGridOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                       const Styles& styles)
{
    // Drawn before the cells are settled, because it decides whether two sought extremes share a
    // row or a column.
    const SwipeDirection direction = chooseDirection();
    const Extremes extremes = getMinMaxNumbers(wanted());
    const Cell first = getFreeRowColumnIndex(numRows, numColumns, ANY_CELL);
    const Cell second = getFreeRowColumnIndex(numRows, numColumns, first);
    // The sought extreme takes the first cell, the other one the second, which shares no line with it. When both are
    // sought, the smallest takes the second cell and the largest joins it on the answer's line.
    Cell smallest = wanted() == MIN_MAX_STATUS::MAX_ONLY ? second : first;
    Cell largest = wanted() == MIN_MAX_STATUS::MAX_ONLY ? first : second;
    if (wanted() == MIN_MAX_STATUS::MIN_MAX_BOTH) {
        smallest = second;
        // With first at row 0, column 1 and second at row 2, column 0, a swipe along a row puts
        // the largest at row 2, column 1, and a swipe down puts it at row 0, column 0. The two
        // cells share no line, so the largest cannot land on the smallest.
        largest = isAlongRow(direction) ? Cell{second.row, first.column} : Cell{first.row, second.column};
    }
    // When both are sought they lie on the same line, so either cell would name it.
    const Cell answer = wanted() == MIN_MAX_STATUS::MAX_ONLY ? largest : smallest;

    GridBlockMatrix grid = fillGrid(numRows, numColumns, styles, [&](int, int) {
        return numberContent(generateRandomNumberBetweenMinMax(extremes));
    });
    // Has to follow the fill, which writes every cell.
    grid.at(largest.row, largest.column).gridBlockContentInfo = numberContent(extremes.max);
    grid.at(smallest.row, smallest.column).gridBlockContentInfo = numberContent(extremes.min);
    return puzzleOf(std::move(grid), {direction, isAlongRow(direction) ? answer.row : answer.column});
}

RuleTraits MaxNumberMatchWholeGridOperatorCombination::traits() const
{
    return extremeRuleTraits(MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID);
}

RuleSentence MaxNumberMatchWholeGridOperatorCombination::sentence() const
{
    return getMaxNumberMatchWholeGridRowColumnTextCondition();
}

RuleTraits MinMaxNumberMatchWholeGridOperatorCombination::traits() const
{
    return extremeRuleTraits(MIN_MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID);
}

RuleSentence MinMaxNumberMatchWholeGridOperatorCombination::sentence() const
{
    return getMinMaxNumberMatchWholeGridRowColumnTextCondition();
}

} // namespace bristlow
