// Turns a generated grid into blocks on screen, centred in a square area, with their swipe buttons.
#pragma once

#include "engine/scene/node.h"
#include "grid/model/grid_block_info.h"

namespace bristlow {

class GridInfo;
class GridSwipeButtonLayout;

class GridBlockLayout : public Component {
public:
    // Fractions of the area.
    float spaceWidthPercentage = 0.04f;
    float maxBlockSizePercentage = 0.25f;

    /// Optional.
    Handle<GridSwipeButtonLayout> swipeButtonLayout;
    /// Optional; receives the new blocks.
    Handle<GridInfo> currentGridInfo;
    Handle<Node> gridLayoutParentContainer;

    /// Replaces the blocks on screen.
    void layOutGrid(const GridBlockMatrix& gridNumbers);

private:
    Anchors blockAnchors(const GridBlockMatrix& grid, int row, int column) const;
};

} // namespace bristlow
