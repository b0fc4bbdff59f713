/*
 * Builds the tutorial's puzzles from written tables instead of drawn numbers. Each
 * generateInfoWrapper hands its rows to scriptedGrid, which checks the size and colours the
 * blocks, and then passes the grid to puzzleOf. The targets are not written down: puzzleOf works
 * them out with the rule's own operators, so editing a table changes them too. The line index of
 * an answer counts from zero.
 */
#include "rules/core/numbers/tutorial_rules.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

/// The rows of a square grid.
using Script = std::vector<Numbers>;

constexpr int BLANK = EMPTY_BLOCK_NUMBER;

/// How the blocks of a scripted grid get their colours.
enum class Coloring { DRAWN, CHECKERBOARD };

GridBlockMatrix scriptedGrid(const Script& script, int numRows, int numColumns, const Styles& styles, Coloring coloring)
{
    // Only the number of rows is compared, so each row of a script must itself hold as many
    // numbers as the script has rows.
    if (numRows != std::ssize(script) || numColumns != numRows)
        throw std::invalid_argument(fmt::format("Tutorial {0}x{0} grid count does not match!", script.size()));
    const auto scripted = [&](int row, int column) { return numberContent(script[row][column]); };
    if (coloring == Coloring::DRAWN)
        return fillGrid(numRows, numColumns, styles, scripted);
    // The colours take turns, and nothing is drawn.
    GridBlockMatrix grid(numRows, numColumns);
    // With two styles, row 3 takes styles 1, 0, 1, 0 from left to right. There must be at least
    // one style, since the index is a remainder by their number.
    for (int row = 0; row < numRows; ++row)
        for (int column = 0; column < numColumns; ++column)
            grid.at(row, column) = {row, column, scripted(row, column), styles[(row + column) % styles.size()]};
    return grid;
}

} // namespace

Puzzle Tutorial_3x3_ResultMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                        const Styles& styles)
{
    // No other swipe gives 3: the outer rows add up to 7 and 8, the rows from the right give -3,
    // -1 and -2, and each column multiplies to 6.
    const Script script{{2, 3, 2}, {1, 1, 1}, {3, 2, 3}};
    return puzzleOf(scriptedGrid(script, numRows, numColumns, styles, Coloring::DRAWN),
                    {SwipeDirection::LEFT_TO_RIGHT, 1});
}

Puzzle Tutorial_3x3_Sample_ResultMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                               const Styles& styles)
{
    // With no line given, puzzleOf draws one. Swipes are judged by value, so a target of 8 is met
    // by the first row from the left (1 + 4 + 3) and by the middle column (4 * 1 * 2).
    const Script script{{1, 4, 3}, {2, 1, 1}, {3, 2, 1}};
    return puzzleOf(scriptedGrid(script, numRows, numColumns, styles, Coloring::DRAWN));
}

Puzzle Tutorial_4x4_ResultMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                        const Styles& styles)
{
    // In row 3 the columns 3 and 1 share a colour and give 4 - 1 = 3, while 2 and 0 share the
    // other and give 1 - 4 = -3. Drawn colours could not promise this split.
    const Script script{{1, 1, 1, 1}, {2, 2, 2, 2}, {0, 0, 1, 1}, {4, 1, 1, 4}};
    return puzzleOf(scriptedGrid(script, numRows, numColumns, styles, Coloring::CHECKERBOARD),
                    {SwipeDirection::RIGHT_TO_LEFT, 3});
}

Puzzle Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                                  const Styles& styles)
{
    // The other rows hold one blank and none, and each column holds one, so no other line counts
    // two.
    const Script script{{3, BLANK, 1}, {2, 1, 3}, {BLANK, 2, BLANK}};
    return puzzleOf(scriptedGrid(script, numRows, numColumns, styles, Coloring::DRAWN),
                    {SwipeDirection::LEFT_TO_RIGHT, 2});
}

Puzzle Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II::generateInfoWrapper(int numRows, int numColumns,
                                                                                     const Styles& styles)
{
    // The last column's blanks, in rows 0 and 1, fall on different colours. The middle row has two
    // blanks as well, but both in the same colour.
    const Script script{{2, 3, BLANK}, {BLANK, 1, BLANK}, {3, BLANK, 1}};
    return puzzleOf(scriptedGrid(script, numRows, numColumns, styles, Coloring::CHECKERBOARD),
                    {SwipeDirection::UP_TO_DOWN, 2});
}

} // namespace bristlow
