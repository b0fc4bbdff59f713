/*
 * Draws fill and stroke from the same corner arcs at different insets. Radii and segment counts
 * are settled first, corner by corner, then the stroke width, which decides how far in the fill
 * ends. The fill enters the mesh before the stroke.
 */
#include "grid/primitives/ui_rounded_rect.h"

#include "grid/primitives/outline.h"

#include <algorithm>

namespace bristlow {

void UIRoundedRect::capCornerSegments(int most)
{
    setCommonPerformanceNumSegments(std::min(commonPerformanceNumSegments_, most));
    // With a cap of 0 or more, a corner at 0 stays there and keeps following the common count,
    // capped above.
    for (CornerShape& shape : corners_)
        update(shape.performanceNumSegments, std::min(shape.performanceNumSegments, most));
}

float UIRoundedRect::getRadius(Vec2 size, const CornerShape& shape) const
{
    // A corner's 0 does not make it square while a common radius is set.
    const float own = resolveLength(size, shape.fixedRadius, shape.percentageWidthRadius, shape.percentageHeightRadius);
    return own > 0
               ? own
               : resolveLength(size, commonFixedRadius_, commonPercentageWidthRadius_, commonPercentageHeightRadius_);
}

int UIRoundedRect::getPerformanceNumSegments(int cornerPerformanceNumSegments) const
{
    return cornerPerformanceNumSegments >= 1 ? cornerPerformanceNumSegments : commonPerformanceNumSegments_;
}

void UIRoundedRect::fillMesh(Mesh& mesh, const Rect& rect)
{
    // Negative extents would give negative radii and upset the clockwise order of the outline.
    const Vec2 size{std::abs(rect.width()), std::abs(rect.height())};
    const Rect upright{rect.center() - size / 2, rect.center() + size / 2};
    const auto arc = [&](Corner which) {
        return CornerArc{getRadius(size, corner(which)),
                         getPerformanceNumSegments(corner(which).performanceNumSegments)};
    };
    const CornerArcs arcs{arc(Corner::LEFT_TOP), arc(Corner::RIGHT_TOP), arc(Corner::RIGHT_BOTTOM),
                          arc(Corner::LEFT_BOTTOM)};
    // Past half the shorter side the inner outline would turn inside out; 100 by 40 allows 20 at
    // most.
    const float stroke = std::clamp(
        resolveLength(size, strokeWidthFixed_, strokeWidthPercentageWidthRadius_, strokeWidthPercentageHeightRadius_),
        0.f, std::min(size.x, size.y) / 2);

    const bool stroked = stroke > 0 && strokeColor_.a > 0;
    std::vector<Vec2> inner = roundedOutline(upright, arcs, stroke);
    if (color().a > 0) {
        // Beneath a solid stroke the fill reaches half a pixel into it, so that no ground shows between their two
        // fringes, and no more, so that little of it shows through a faded stroke.
        const bool beneath = stroked && strokeColor_.a >= 1;
        // A stroke of 4 with a fringe of 1 gives 3.5; one of 0.5 gives 0.25, its own middle.
        const float reach = std::max(stroke / 2, stroke - mesh.fringe / 2);
        mesh.addConvexPolygon(beneath ? roundedOutline(upright, arcs, reach) : inner, color());
    }
    if (stroked) {
        std::vector<Vec2> outer = roundedOutline(upright, arcs);
        // The band pairs both outlines point by point, so each repeats its first point to close
        // the ring. This waits until the fill has taken the open outline.
        outer.push_back(outer.front());
        inner.push_back(inner.front());
        mesh.addBand(outer, inner, strokeColor_);
    }
}

} // namespace bristlow
