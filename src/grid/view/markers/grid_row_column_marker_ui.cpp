/*
 * Assembles a marker and slides it in over one line of the grid. The three public runs differ in
 * the side of entry and in how they prepare the boundary and pointer, which are shaped for a row
 * entering from the left; slideIn() does the rest. It colours the parts, places them at rest,
 * moves the band outside the mask, and builds the sequence that brings it back. Flips and turns
 * are not undone, so a marker serves for one run.
 */
#include "grid/view/markers/grid_row_column_marker_ui.h"

#include "engine/tween/node_tweens.h"

#include <utility>

namespace bristlow {
namespace {

constexpr float FILL_FADE_SECONDS = 0.5f;
/// Across the line the mask must cut nothing off.
constexpr AnchorSpan UNMASKED{-1, 2};

Anchors transposed(const Anchors& anchors)
{
    return {anchors.min.y, anchors.min.x, anchors.max.y, anchors.max.x};
}

// Places are written as for a row, `along` being horizontal, and swapped for a column. Without
// `across` the whole breadth is taken.
Anchors anchorsOn(Axis axis, AnchorSpan along, AnchorSpan across = {})
{
    const Anchors horizontal{along.first, across.first, along.second, across.second};
    return axis == Axis::HORIZONTAL ? horizontal : transposed(horizontal);
}

/// The same place, in fractions of a sibling with the anchors `outer`.
Anchors relativeTo(const Anchors& outer, const Anchors& anchors)
{
    // With a mask from 0.075 to 0.925, a band from 0 to 1 becomes -0.088 to 1.088. `outer` must
    // not be empty on either axis, as its size is divided by.
    const Vec2 size = outer.max - outer.min;
    const Vec2 scale{1 / size.x, 1 / size.y};
    return {(anchors.min - outer.min) * scale, (anchors.max - outer.min) * scale};
}

/// Rounding and stroke follow the band's thickness, which for a column is its width.
void turnUpright(UIRoundedRect& boundary)
{
    // A quarter turn clockwise: the row's left end becomes the column's top. The counts are all
    // gathered first, since the loop overwrites corners that others still have to be read from.
    const std::array<std::pair<Corner, int>, 4> turned{{
        {Corner::LEFT_BOTTOM, boundary.corner(Corner::RIGHT_BOTTOM).performanceNumSegments},
        {Corner::RIGHT_BOTTOM, boundary.corner(Corner::RIGHT_TOP).performanceNumSegments},
        {Corner::LEFT_TOP, boundary.corner(Corner::LEFT_BOTTOM).performanceNumSegments},
        {Corner::RIGHT_TOP, boundary.corner(Corner::LEFT_TOP).performanceNumSegments},
    }};
    for (const auto& [corner, segments] : turned) {
        CornerShape shape = boundary.corner(corner);
        // Moves the radius from height to width in one step and leaves zero behind, so that it
        // does not count on both axes.
        shape.percentageWidthRadius = std::exchange(shape.percentageHeightRadius, 0);
        shape.performanceNumSegments = segments;
        boundary.setCorner(corner, shape);
    }
    // Each width value has to be copied before its height value is cleared.
    boundary.setCommonPercentageWidthRadius(boundary.commonPercentageHeightRadius());
    boundary.setCommonPercentageHeightRadius(0);
    boundary.setStrokeWidthPercentageWidthRadius(boundary.strokeWidthPercentageHeightRadius());
    boundary.setStrokeWidthPercentageHeightRadius(0);
}

void pointTowards(UITriangle& triangle, Vec2 side)
{
    // All three flags are written, so one set before cannot remain beside the new direction.
    triangle.pointLeft = side.x < 0;
    triangle.pointRight = side.x > 0;
    triangle.pointUp = side.y > 0;
    triangle.markDirty();
}

} // namespace

void GridRowColumnMarkerUI::setUIProperties(const GridRowColumnMarkerProperties& properties)
{
    pointerTriangleObject->setColor(properties.trianglePointerColor);
    boundaryRectObject->setColor(properties.boundaryRectFillColor);
    boundaryRectObject->setStrokeColor(properties.boundaryRectBorderColor);
    svgImageBackground->setColor(properties.svgImageBackgroundColor);
    svgImageObject->setSource(properties.markerSVGImage);
}

Sequence GridRowColumnMarkerUI::runLeftToRightRowMarkerAnimationForGridBlock(const MarkerRun& run)
{
    return slideIn(run, run.sizes.leftRow, {-1, 0});
}

Sequence GridRowColumnMarkerUI::runRightToLeftRowMarkerAnimationForGridBlock(const MarkerRun& run)
{
    // Mirrors the boundary, so that the end shaped for the side of entry lies on the right.
    boundaryRectTransform->setScale({-1, 1});
    return slideIn(run, run.sizes.rightRow, {1, 0});
}

Sequence GridRowColumnMarkerUI::runTopToBottomColumnMarkerAnimationForGridBlock(const MarkerRun& run)
{
    turnUpright(*boundaryRectObject);
    Node& triangle = pointerTriangleObject->node();
    // The triangle's inset above and below becomes one at its left and right; {0, 0.14, 1, 0.86}
    // turns into {0.14, 0, 0.86, 1}.
    triangle.setAnchors(transposed(triangle.anchors()));
    return slideIn(run, run.sizes.topColumn, {0, 1});
}

void GridRowColumnMarkerUI::placeBand(const MarkerRun& run, Axis axis)
{
    const bool isRow = axis == Axis::HORIZONTAL;
    const GridRowColumnMarkerSizes& sizes = run.sizes;
    const AnchorSpan grid = isRow ? sizes.rowMarkerGridSizeAnchorMinMaxY : sizes.columnMarkerGridSizeAnchorMinMaxX;
    const AnchorSpan visible =
        isRow ? sizes.rowMaskParentContainerAnchorMinMaxX : sizes.columnMaskParentContainerAnchorMinMaxY;
    const Anchors mask = anchorsOn(axis, visible, UNMASKED);
    // Takes in half the gap on each side, so that bands on neighbouring lines would just meet.
    // Blocks from 0.375 to 0.625 with a gap of 0.04 give a band from 0.355 to 0.645.
    const Anchors band = anchorsOn(axis, {}, {run.blocks.first - run.space / 2, run.blocks.second + run.space / 2});

    // The frame covers the grid across the line and the whole arrangement along it. That is why
    // block anchors can be used directly for the one and the marker paths for the other.
    rowMarkerGridSizedContainerTransform->setAnchors(anchorsOn(axis, {}, grid));
    rowMarkerMaskParentContainerTransform->setAnchors(mask);
    // The band is a child of the mask but was worked out in the frame, hence the conversion.
    rowMarkerInnerContainerTransform->setAnchors(relativeTo(mask, band));
}

Sequence GridRowColumnMarkerUI::slideIn(const MarkerRun& run, const MarkerPath& path, Vec2 side)
{
    const Axis axis = side.x != 0 ? Axis::HORIZONTAL : Axis::VERTICAL;
    Node& band = *rowMarkerInnerContainerTransform;
    Node& icon = *svgImageContainerTransform;

    // Must precede the fade at the end, which takes its target from the fill colour set here.
    setUIProperties(run.properties);
    pointTowards(*pointerTriangleObject, side);
    placeBand(run, axis);
    boundaryRectTransform->setAnchors(anchorsOn(axis, path.boundaryRect));
    pointerTriangleRectTransform->setAnchors(anchorsOn(axis, path.pointerTriangle));
    icon.setAnchors(anchorsOn(axis, path.iconStart));

    const Anchors rest = band.anchors();
    // The shift that brings the band's trailing edge to the mask's edge. From the left, a band
    // ending at 1.088 moves by -1.088; from the right or the top, its minimum moves to 1. The zero
    // in `side` keeps it on its line.
    const Vec2 toJustOutside = side.x < 0 ? side * rest.max : side * (Vec2{1, 1} - rest.min);
    band.setAnchors(rest.shifted(toJustOutside));

    // The icon overshoots into the grid while the band slides in, and then goes back to its place
    // among the buttons.
    const Sequence sequence =
        makeSequence(*this)
            .append(tweenAnchors(band, rest, run.duration).ease(Ease::OutBack))
            .join(tweenAnchors(icon, anchorsOn(axis, path.iconIntermediate), run.duration / 2).ease(Ease::OutBack))
            .append(tweenAnchors(icon, anchorsOn(axis, path.iconEnd), run.duration / 2).ease(Ease::OutBack));
    // An empty optional compares less than any number, so both no value and a negative one leave
    // the fill as it is. Zero does count, and fades it out entirely.
    if (const auto alpha = run.properties.boundaryRectFillColorFadeAlpha; alpha >= 0.f)
        sequence.append(
            tweenColor(*boundaryRectObject, boundaryRectObject->color().withAlpha(*alpha), FILL_FADE_SECONDS));
    return sequence;
}

Node& buildGridRowColumnMarker(Node& parent)
{
    Node& root = parent.addChild("Marker");
    Node& frame = root.addChild("Frame");
    // The clipping belongs to the mask, which stays still while the band moves beneath it; on the
    // band itself it would travel along and hide nothing.
    Node& mask = frame.addChild("Mask").setClip(Clip::RECTANGLE);
    Node& band = mask.addChild("Band");
    Node& boundary = band.addChild("Boundary");
    Node& pointer = band.addChild("Pointer");
    Node& icon = band.addChild("Icon");
    // Keeps the disc round even where the icon's box is not square.
    Node& disc = icon.addChild("Disc").setAspectRatio(1);

    auto& marker = root.add<GridRowColumnMarkerUI>();
    marker.rowMarkerGridSizedContainerTransform = frame;
    marker.rowMarkerMaskParentContainerTransform = mask;
    marker.rowMarkerInnerContainerTransform = band;
    marker.boundaryRectTransform = boundary;
    marker.pointerTriangleRectTransform = pointer;
    marker.svgImageContainerTransform = icon;

    marker.boundaryRectObject = boundary.add<UIRoundedRect>();
    // Radius and stroke are given by height alone, which is what turnUpright() relies on: it
    // replaces the width values.
    marker.boundaryRectObject->setCommonPercentageHeightRadius(0.17f);
    marker.boundaryRectObject->setStrokeWidthPercentageHeightRadius(0.045f);
    marker.boundaryRectObject->setCommonPerformanceNumSegments(10);
    // The inset sits on a child because slideIn() replaces the anchors of the pointer node itself.
    marker.pointerTriangleObject = pointer.addChild("Triangle", {0, 0.14f, 1, 0.86f}).add<UITriangle>();
    marker.svgImageBackground = disc.add<UICircle2>();
    marker.svgImageBackground->setSegments(48);
    marker.svgImageObject = disc.addChild("Picture", {0.18f, 0.18f, 0.82f, 0.82f}).add<Image>();
    return root;
}

} // namespace bristlow
