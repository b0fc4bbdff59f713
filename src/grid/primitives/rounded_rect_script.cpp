/*
 * Keeps a finished mesh between rebuilds and hands out copies of it, so an outline is worked out
 * anew only when that is forced or when the whole-unit size or the fringe differs. The base class
 * decides when to draw; the derived one turns its corner switches and radius into a convex
 * polygon.
 */
#include "grid/primitives/rounded_rect_script.h"

#include "grid/primitives/outline.h"

#include <algorithm>

namespace bristlow {

void SystemMaskableGraphic::onEnable()
{
    forceRedraw = true;
    markDirty();
    Graphic::onEnable();
}

bool SystemMaskableGraphic::checkNeedsRedraw(Vec2 size) const
{
    // From 100.2 to 100.9 the old mesh stays; from 99.9 to 100.1 it does not.
    return std::floor(size.x) != std::floor(lastSizeUsedForDrawing_.x) ||
           std::floor(size.y) != std::floor(lastSizeUsedForDrawing_.y);
}

void SystemMaskableGraphic::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (forceRedraw || checkNeedsRedraw(rect.size()) || drawn_.fringe != mesh.fringe) {
        forceRedraw = false;
        lastSizeUsedForDrawing_ = rect.size();
        drawn_.clear();
        drawn_.fringe = mesh.fringe;
        draw(drawn_, rect);
    }
    mesh = drawn_;
}

void RoundedRectScript::draw(Mesh& mesh, const Rect& rect)
{
    constexpr float FINEST_INCREMENT = 0.5f;
    const float radius = resolveLength(rect.size(), fixedRadius, percentageWidthRadius, percentageHeightRadius);
    // 2 degrees give 45 segments, and 0.1 is raised to 0.5 and gives 180. Above 90 this is 0,
    // which roundedOutline raises to 1.
    const int segments = angleIncrement > 0 ? static_cast<int>(90 / std::max(angleIncrement, FINEST_INCREMENT)) : 1;
    const auto arc = [&](bool rounded) { return CornerArc{rounded ? radius : 0, segments}; };
    const CornerArcs arcs{arc(leftTopCorner), arc(rightTopCorner), arc(rightBottomCorner), arc(leftBottomCorner)};
    mesh.addConvexPolygon(roundedOutline(rect, arcs), color());
}

} // namespace bristlow
