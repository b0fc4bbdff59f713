// Puts a swipe button at both ends of every row and above every column.
// The node to tap is named after its swipe: "swipeL0", "swipeR2", "swipeD1".
#pragma once

#include "grid/block/grid_block.h"
#include "grid/view/controls/grid_ui.h"

namespace bristlow {

class GridSwipeButtonLayout : public Component {
public:
    Handle<Node> leftButtonContainer;
    Handle<Node> rightButtonContainer;
    Handle<Node> topButtonContainer;
    /// Optional; its panels receive the new buttons.
    Handle<GridUI> gridUI;

    /// Replaces the buttons on screen.
    void layoutButtons(const GridBlocks& blocks) const;

private:
    void layOutSide(const GridBlocks& blocks, SwipeDirection direction, Node& band, std::string_view buttonPath) const;
};

} // namespace bristlow
