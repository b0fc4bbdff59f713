// The recipe of one planned grid.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

class GridCreationInfo {
public:
    /// Rows, then columns.
    Vec2 gridSize;
    /// The grid's own copy; may be null.
    NumberGeneratorPtr numberGenerator;
    /// It keeps the grid that it builds.
    RulePtr operatorCombination;
    std::shared_ptr<GridStyleInfo> gridStyleInfo;

    /// Built once, so that a second try shows the same blocks.
    const GridBlockMatrix& getGridBlockInfoObjects(bool forceGenerateGridBlocks = false) const
    {
        if (forceGenerateGridBlocks || !operatorCombination->gridBlockInfoWrapper())
            operatorCombination->generateGridBlockInfoObjects(
                static_cast<int>(gridSize.x), static_cast<int>(gridSize.y), numberGenerator, gridStyleInfo);
        return operatorCombination->grid();
    }
};

} // namespace bristlow
