/*
 * Derives the resting and travelling places of a marker's pieces from the anchors of the bands
 * around the grid. It reads the containers' anchors, so it must run after they have been set, and
 * again after each resizing. Places along the line are measured in the whole arrangement, and are
 * worked out once for each side from which a marker can enter. The numbers below take a button
 * band on the left from 0.083 to 0.167, with the operators ending at 0.075.
 */
#include "grid/view/markers/grid_row_column_marker_sizes.h"

#include "grid/view/layout/grid_ui_sizing.h"

namespace bristlow {
namespace {

// Fractions of a button band's thickness.
constexpr float ICON_SIZE = 0.9f;
// Equal margins on both sides centre the icon in its band: 0.05 + 0.9 + 0.05.
constexpr float ICON_MARGIN = (1 - ICON_SIZE) / 2;
// How far the boundary reaches into the button band at the side of entry, and into the one at the
// far side. The pointer fills the rest of the near band.
constexpr float NEAR_OVERHANG = 1 / 3.f;
constexpr float FAR_OVERHANG = 1 / 4.5f;

AnchorSpan spanX(const Handle<Node>& node)
{
    return {node->anchors().min.x, node->anchors().max.x};
}

AnchorSpan spanY(const Handle<Node>& node)
{
    return {node->anchors().min.y, node->anchors().max.y};
}

float lengthOf(AnchorSpan span)
{
    return span.second - span.first;
}

/// `measure` is the band whose thickness sizes the icon.
AnchorSpan iconRestingIn(AnchorSpan buttons, AnchorSpan measure)
{
    const float margin = lengthOf(measure) * ICON_MARGIN;
    return {buttons.first + margin, buttons.first + margin + lengthOf(measure) * ICON_SIZE};
}

} // namespace

void GridRowColumnMarkerSizes::setupCorrectSizes(const GridUISizing& sizing)
{
    const AnchorSpan left = spanX(sizing.leftButtonContainer);
    const AnchorSpan right = spanX(sizing.rightButtonContainer);
    const AnchorSpan top = spanY(sizing.topButtonContainer);
    const float leftEdge = spanX(sizing.leftOperatorContainer).second;
    const float rightEdge = spanX(sizing.rightOperatorContainer).first;
    const float topEdge = spanY(sizing.topOperatorContainer).first;

    // All the inner containers get the same anchors, so the first stands for them all. An empty
    // list makes at() throw.
    rowMarkerGridSizeAnchorMinMaxY = spanY(sizing.innerGridSizedContainers.at(0));
    columnMarkerGridSizeAnchorMinMaxX = spanX(sizing.innerGridSizedContainers.at(0));
    rowMaskParentContainerAnchorMinMaxX = {leftEdge, rightEdge};
    // No band lies below the grid, so the mask reaches far down and cuts just at the operators'
    // edge on top.
    columnMaskParentContainerAnchorMinMaxY = {-1, topEdge};

    const float rowIcon = lengthOf(left) * ICON_SIZE;
    const float leftJoint = left.second - lengthOf(left) * NEAR_OVERHANG;
    // The pointer runs from 0.075 to the joint at 0.139, where the boundary takes over. The icon
    // starts at 0 to 0.075, hidden behind the mask's edge, overshoots to 0.167 to 0.242 inside the
    // grid, and rests at 0.0875 to 0.1625.
    leftRow = {.pointerTriangle = {leftEdge, leftJoint},
               .boundaryRect = {leftJoint, right.first + lengthOf(right) * FAR_OVERHANG},
               .iconStart = {leftEdge - rowIcon, leftEdge},
               .iconIntermediate = {left.second, left.second + rowIcon},
               .iconEnd = iconRestingIn(left, left)};

    // Row icons on either side are sized by the left band, so that both are alike.
    // From the right the overshoot is reversed, so the icon turns over like a coin on its way in and back.
    const float rightJoint = right.first + lengthOf(right) * NEAR_OVERHANG;
    // The mirror image of the left: here the joint is the boundary's upper end.
    rightRow = {.pointerTriangle = {rightJoint, rightEdge},
                .boundaryRect = {left.second - lengthOf(left) * FAR_OVERHANG, rightJoint},
                .iconStart = {rightEdge, rightEdge + rowIcon},
                .iconIntermediate = {right.first, right.first - rowIcon},
                .iconEnd = iconRestingIn(right, left)};

    const float columnIcon = lengthOf(top) * ICON_SIZE;
    const float topJoint = top.first + lengthOf(top) * NEAR_OVERHANG;
    // The boundary starts below zero, at the same overhang that a row has at its far side, though
    // there is no band there to cover.
    topColumn = {.pointerTriangle = {topJoint, topEdge},
                 .boundaryRect = {-lengthOf(top) * FAR_OVERHANG, topJoint},
                 .iconStart = {topEdge, topEdge + columnIcon},
                 .iconIntermediate = {top.first - columnIcon, top.first},
                 .iconEnd = iconRestingIn(top, top)};
}

} // namespace bristlow
