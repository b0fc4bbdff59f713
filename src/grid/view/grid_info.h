// The grid on screen: its blocks, its rule and its three operator panels.
#pragma once

#include "grid/block/grid_block.h"
#include "grid/view/controls/grid_ui.h"

#include <memory>

namespace bristlow {

class OperatorCombination;

class GridInfo : public Component {
public:
    /// Nothing before the first layout.
    std::optional<GridBlocks> currentGridBlocks;
    std::shared_ptr<OperatorCombination> operatorCombination;
    Handle<GridUI> operatorUIContainers;

    /// The rule's generated grid. Throws without one.
    const GridBlockMatrix& currentGridNumbers() const;
    int numRowsInGrid() const { return currentGridBlocks ? currentGridBlocks->rows() : 0; }
    int numColumnsInGrid() const { return currentGridBlocks ? currentGridBlocks->columns() : 0; }
    /// Those that still exist, in reading order.
    std::vector<GridBlock*> blocks() const;

    /// Enables the panel of each side that the rule has an operator for, with that operator's symbol.
    void setOperatorUIContainerProperties();

    // All blocks start together and finish one after another, the last at the end of the duration.
    Sequence runGridBlocksAppearAnimation(float totalAppearDuration, bool playSound);
    /// Nothing before the first layout.
    Sequence runGridBlocksDisappearAnimation(float duration);

    /// The row counts if there is one, else the column. Null for a direction that does not run along that line.
    GridSwipeButton* getGridSwipeButton(std::optional<int> rowNum, std::optional<int> colNum,
                                        SwipeDirection swipeDirection) const;
    void muteAllGridSwipeButtons() { setSwipeButtonsAlpha(GridSwipeButton::MUTED_ALPHA); }
    void unmuteAllGridSwipeButtons() { setSwipeButtonsAlpha(1); }

private:
    void setSwipeButtonsAlpha(float alpha);
};

} // namespace bristlow
