// The whole grid area, wired: blocks, swipe buttons, operator panels, markers and banners.
#pragma once

#include "grid/view/layout/grid_block_layout.h"
#include "grid/view/layout/grid_ui_sizing.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"

namespace bristlow {

struct GridArea {
    /// What it is drawn for; it fits itself into any other size.
    static constexpr Vec2 SIZE{720, 570};

    Node& root;
    GridUISizing& sizing;
    GridBlockLayout& layout;
    GridInfo& gridInfo;
    GridRowColumnMarkerManager& markers;
    GridRightOrWrongAnimation& feedback;
    /// Named "start": invisible, over the whole area, to go with the tap-to-start banner. Inactive at first.
    Button& startButton;
};

/// Already sized, with open operator bands.
GridArea buildGridArea(Node& parent, const Anchors& anchors = {});

/// The swipe buttons and the marker.
void registerGridViewTemplates();

} // namespace bristlow
