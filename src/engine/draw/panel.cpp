/*
 * Builds a panel's mesh from one run of edge points, walked corner by corner. The same points
 * serve the filled polygon, the outer side of an outline and the top of the shadow. An outline
 * replaces both fill and shadow.
 */
#include "engine/draw/panel.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

constexpr Color SHADOW = Color::hex(0x2C3746).withAlpha(0.18);

int stepsPerCorner(float radius)
{
    // Growing with the square root keeps the gap between chord and true arc about the same at any
    // size: radius 16 gives 8 steps.
    return radius > 0 ? static_cast<int>(std::ceil(2 * std::sqrt(radius))) : 0;
}

/// Anticlockwise, from the lower end of the upper-right corner.
std::vector<Vec2> outline(const Rect& rect, float radius, int steps)
{
    const Rect centers = rect.inset(radius);
    std::vector<Vec2> points;
    float angle = 0;
    for (const Vec2 corner : std::array<Vec2, 4>{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}) {
        for (int step = 0; step <= steps; ++step) {
            // Square corners have 0 steps, so each adds one point and nothing is divided by zero.
            const float turned = steps ? 90 * static_cast<float>(step) / static_cast<float>(steps) : 0;
            points.push_back(centers.at(corner) + directionOf(angle + turned) * radius);
        }
        angle += 90;
    }
    return points;
}

void addRing(Mesh& mesh, std::vector<Vec2> outer, std::vector<Vec2> inner, Color color)
{
    outer.push_back(outer.front());
    inner.push_back(inner.front());
    mesh.addBand(outer, inner, color);
}

/// Only the strip below the lower edge, so that it does not show through a faded panel.
void addShadow(Mesh& mesh, const std::vector<Vec2>& edge, float depth, Color color)
{
    // The last two corners, lower left then lower right, make up the second half of the points.
    const auto lower = std::span(edge).subspan(edge.size() / 2);
    std::vector<Vec2> dropped;
    for (const Vec2 point : lower)
        dropped.push_back(point - Vec2{0, depth});
    mesh.addBand(lower, dropped, color);
}

} // namespace

void Panel::fillMesh(Mesh& mesh, const Rect& rect)
{
    const Rect upright = Transform{}.bounds(rect);
    const float halfSide = std::min(upright.width(), upright.height()) / 2;
    // A 200 by 40 panel with ROUND gets radius 20.
    const float radius = std::min(cornerRadius_, halfSide);
    const int steps = stepsPerCorner(radius);
    const auto edge = outline(upright, radius, steps);

    if (outlineWidth_ > 0) {
        const float width = std::min(outlineWidth_, halfSide);
        // Both edges take the same steps, even where the inner radius falls to 0, so that their
        // points pair up.
        addRing(mesh, edge, outline(upright.inset(width), std::max(0.f, radius - width), steps), color());
        return;
    }
    if (shadowDepth_ > 0)
        addShadow(mesh, edge, shadowDepth_, SHADOW.withAlpha(SHADOW.a * color().a));
    mesh.addConvexPolygon(edge, color());
}

} // namespace bristlow
