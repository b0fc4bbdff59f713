// What rules fill their grids with.
#pragma once

#include "rules/core/operator_combination.h"

#include <functional>

namespace bristlow {

using ContentAt = std::function<ContentPtr(int row, int column)>;

/// Goes through the grid in reading order. Each block draws its own style, so a style may be missing altogether.
GridBlockMatrix fillGrid(int numRows, int numColumns, const Styles& styles, const ContentAt& contentAt);
/// The same, with no draw for any block's style.
GridBlockMatrix fillGridInOneStyle(int numRows, int numColumns, const GridStyle& style, const ContentAt& contentAt);
/// The numbers are in reading order; there must be one for each block.
GridBlockMatrix getGridBlockInfoObjectsMatrixWithNumericContent(const Numbers& numbers, int numRows, int numColumns,
                                                                const Styles& styles);
/// How many of a grid's items get the property that is counted: half of them, up to about two thirds.
int drawCountedShare(int totalCount);

/// A rule that plants nothing: it fills the grid, and the targets are read off a random line.
class RandomLineOperatorCombination : public OperatorCombination {
public:
    using OperatorCombination::OperatorCombination;

protected:
    virtual GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) = 0;

    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override
    {
        return puzzleOf(generateGridBlockInfoMatrix(numRows, numColumns, styles));
    }
};

/// The same for a grid of plain numbers.
class BaseAbstractNumericOperatorCombinationTemplate : public RandomLineOperatorCombination {
public:
    using RandomLineOperatorCombination::RandomLineOperatorCombination;

protected:
    /// One for each block, in reading order. EMPTY_BLOCK_NUMBER leaves a block blank.
    virtual Numbers generateNumbers(int numRows, int numColumns) = 0;

    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;
};

} // namespace bristlow
