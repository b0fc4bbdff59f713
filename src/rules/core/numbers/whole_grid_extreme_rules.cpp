#include "rules/core/numbers/whole_grid_extreme_rules.h"

#include "engine/core/random.h"
#include "rules/core/grid_filling.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/number_sentences.h"

namespace bristlow {
namespace {

constexpr int MIDDLE = 49;
constexpr int LIMIT = 100;
constexpr int GAP = 10;

struct Extremes {
    int min;
    int max;
};

struct Cell {
    int row;
    int column;
};

/// The one that is sought keeps to its own half of the range.
Extremes getMinMaxNumbers(MIN_MAX_STATUS wanted)
{
    if (wanted == MIN_MAX_STATUS::MIN_ONLY) {
        const int min = Random::range(0, MIDDLE);
        return {min, Random::range(min + GAP, LIMIT)};
    }
    const int max = Random::range(MIDDLE, LIMIT);
    return {Random::range(0, max - GAP), max};
}

int generateRandomNumberBetweenMinMax(const Extremes& extremes)
{
    return Random::range(extremes.min + 1, extremes.max);
}

int indexOtherThan(int taken, int count)
{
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
    const Extremes extremes = getMinMaxNumbers(wanted());
    GridBlockMatrix grid = fillGrid(numRows, numColumns, styles, [&](int, int) {
        return numberContent(generateRandomNumberBetweenMinMax(extremes));
    });

    const SwipeDirection direction = chooseDirection();
    const int row = Random::range(0, numRows);
    const int column = Random::range(0, numColumns);
    // The other extreme shares the answer's line if both are wanted, and otherwise no line at all.
    Cell other = getFreeRowColumnIndex(numRows, numColumns, {row, column});
    if (wanted() == MIN_MAX_STATUS::MIN_MAX_BOTH)
        other = isAlongRow(direction) ? Cell{row, other.column} : Cell{other.row, column};

    const bool seeksMax = wanted() == MIN_MAX_STATUS::MAX_ONLY;
    grid.at(row, column).gridBlockContentInfo = numberContent(seeksMax ? extremes.max : extremes.min);
    grid.at(other.row, other.column).gridBlockContentInfo = numberContent(seeksMax ? extremes.min : extremes.max);
    return puzzleOf(std::move(grid), {direction, isAlongRow(direction) ? row : column});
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
