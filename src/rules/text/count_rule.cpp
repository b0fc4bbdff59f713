/*
 * Runs a count rule from its recipe: the counter's chain is installed once at construction, and
 * the filler is started afresh for each grid.
 */
#include "rules/text/count_rule.h"

namespace bristlow {

BaseNumberLetterMixCountMatchOperatorCombination::BaseNumberLetterMixCountMatchOperatorCombination(int gridStyles,
                                                                                                   int resultStyles,
                                                                                                   CountRecipe recipe)
    : RandomLineOperatorCombination(gridStyles, resultStyles), recipe_(std::move(recipe))
{
    // Reads the member, since the parameter has been moved from. All three sides share one chain.
    leftOperator = rightOperator = topOperator = recipe_.counter.chain;
}

GridBlockMatrix BaseNumberLetterMixCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows,
                                                                                              int numColumns,
                                                                                              const Styles& styles)
{
    // A grid of 3 rows and 4 columns asks for 12 blocks. The filler keeps its progress between
    // calls, so it must be made once per grid, not once per block.
    const BlockFiller nextContent = recipe_.filler(numRows * numColumns);
    return fillGrid(numRows, numColumns, styles, [&](int, int) { return nextContent(); });
}

} // namespace bristlow
