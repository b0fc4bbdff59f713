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

Extremes extremesWithLowMin()
{
    const int min = Random::range(0, MIDDLE);
    return {min, Random::range(min + GAP, LIMIT)};
}

Extremes extremesWithHighMax()
{
    const int max = Random::range(MIDDLE, LIMIT);
    return {Random::range(0, max - GAP), max};
}

int indexOtherThan(int taken, int count)
{
    return Random::pick(numbersWhere(numbersBetween(0, count - 1), [taken](int index) { return index != taken; }));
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
    const Extremes extremes = wanted() == MIN_MAX_STATUS::MIN_ONLY ? extremesWithLowMin() : extremesWithHighMax();
    GridBlockMatrix grid = fillGrid(numRows, numColumns, styles, [&](int, int) {
        return numberContent(Random::range(extremes.min + 1, extremes.max));
    });

    const SwipeDirection direction = chooseDirection();
    const int row = Random::range(0, numRows);
    const int column = Random::range(0, numColumns);
    // The other extreme shares the answer's line if both are wanted, and otherwise no line at all.
    const bool both = wanted() == MIN_MAX_STATUS::MIN_MAX_BOTH;
    const int otherRow = both && isAlongRow(direction) ? row : indexOtherThan(row, numRows);
    const int otherColumn = both && !isAlongRow(direction) ? column : indexOtherThan(column, numColumns);

    const bool seeksMax = wanted() == MIN_MAX_STATUS::MAX_ONLY;
    grid.at(row, column).gridBlockContentInfo = numberContent(seeksMax ? extremes.max : extremes.min);
    grid.at(otherRow, otherColumn).gridBlockContentInfo = numberContent(seeksMax ? extremes.min : extremes.max);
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
