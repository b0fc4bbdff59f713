// One marker: a frame that slides in over a row or column from where the swipe starts, with an icon at that end.
#pragma once

#include "engine/draw/image.h"
#include "engine/scene/layout.h"
#include "engine/tween/tween.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "grid/primitives/ui_triangle.h"
#include "grid/view/markers/grid_row_column_marker_sizes.h"

namespace bristlow {

struct GridRowColumnMarkerProperties {
    std::string markerSVGImage;
    Color trianglePointerColor;
    Color boundaryRectBorderColor;
    Color boundaryRectFillColor;
    Color svgImageBackgroundColor;
    /// With this, and at least 0, the fill fades to it once the marker has arrived.
    std::optional<float> boundaryRectFillColorFadeAlpha;
};

/// What a marker is to mark, and how.
struct MarkerRun {
    /// The blocks' anchors across the line.
    AnchorSpan blocks;
    /// The gap between blocks, of which the marker takes half on either side.
    float space = 0;
    const GridRowColumnMarkerSizes& sizes;
    const GridRowColumnMarkerProperties& properties;
    float duration = 0;
};

/// Runs once: the template is a left-to-right marker, which the other two directions reshape.
class GridRowColumnMarkerUI : public Component {
public:
    Handle<Node> rowMarkerGridSizedContainerTransform;
    Handle<Node> rowMarkerMaskParentContainerTransform;
    /// The band that moves, inside the mask.
    Handle<Node> rowMarkerInnerContainerTransform;
    Handle<Node> svgImageContainerTransform;
    Handle<Node> boundaryRectTransform;
    Handle<Node> pointerTriangleRectTransform;
    Handle<UITriangle> pointerTriangleObject;
    Handle<UIRoundedRect> boundaryRectObject;
    Handle<UICircle2> svgImageBackground;
    Handle<Image> svgImageObject;

    void setUIProperties(const GridRowColumnMarkerProperties& properties);
    Sequence runLeftToRightRowMarkerAnimationForGridBlock(const MarkerRun& run);
    Sequence runRightToLeftRowMarkerAnimationForGridBlock(const MarkerRun& run);
    Sequence runTopToBottomColumnMarkerAnimationForGridBlock(const MarkerRun& run);

private:
    void placeBand(const MarkerRun& run, Axis axis);
    /// `side` is the unit vector from the middle of the grid to where the marker enters.
    Sequence slideIn(const MarkerRun& run, const MarkerPath& path, Vec2 side);
};

Node& buildGridRowColumnMarker(Node& parent);

} // namespace bristlow
