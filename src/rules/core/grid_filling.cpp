/*
 * Builds a grid block by block from a callback that supplies the content for each position. Rules
 * with plain numbers first produce the whole list of numbers, which is then laid out row by row
 * while each block draws its style.
 */
#include "rules/core/grid_filling.h"

#include "engine/core/random.h"

namespace bristlow {

GridBlockMatrix fillGrid(int numRows, int numColumns, const Styles& styles, const ContentAt& contentAt)
{
    GridBlockMatrix grid(numRows, numColumns);
    for (int row = 0; row < numRows; ++row) {
        for (int column = 0; column < numColumns; ++column) {
            // The style is drawn before the content; swapping the two would change which random
            // draw each of them gets whenever contentAt draws as well.
            const GridStyle style = Random::pick(styles);
            grid.at(row, column) = {row, column, contentAt(row, column), style};
        }
    }
    return grid;
}

GridBlockMatrix fillGridInOneStyle(int numRows, int numColumns, const GridStyle& style, const ContentAt& contentAt)
{
    GridBlockMatrix grid(numRows, numColumns);
    for (int row = 0; row < numRows; ++row)
        for (int column = 0; column < numColumns; ++column)
            grid.at(row, column) = {row, column, contentAt(row, column), style};
    return grid;
}

GridBlockMatrix getGridBlockInfoObjectsMatrixWithNumericContent(const Numbers& numbers, int numRows, int numColumns,
                                                                const Styles& styles)
{
    // In a grid of 4 columns, row 2 and column 1 take number 9. A list that is too short throws
    // std::out_of_range, and surplus numbers are ignored. Capturing by reference is enough, as
    // fillGrid makes its calls before it returns.
    return fillGrid(numRows, numColumns, styles,
                    [&](int row, int column) { return numberContent(numbers.at(row * numColumns + column)); });
}

int drawCountedShare(int totalCount)
{
    constexpr double MOST = 0.68;
    // Both bounds are rounded down: 9 items give 4 and 6, 16 give 8 and 10.
    return Random::range(totalCount / 2, static_cast<int>(totalCount * MOST));
}

GridBlockMatrix BaseAbstractNumericOperatorCombinationTemplate::generateGridBlockInfoMatrix(int numRows, int numColumns,
                                                                                            const Styles& styles)
{
    return getGridBlockInfoObjectsMatrixWithNumericContent(generateNumbers(numRows, numColumns), numRows, numColumns,
                                                           styles);
}

} // namespace bristlow
