/*
 * Turns lengths and corner radii into points, from which fills and strokes are built.
 */
#include "grid/primitives/outline.h"

#include <algorithm>

namespace bristlow {

float resolveLength(Vec2 size, float fixed, float ofWidth, float ofHeight)
{
    // Zero or less counts as unset: 0.1 of the height of a 200 by 100 size gives 10, whatever the
    // others hold.
    if (ofHeight > 0)
        return size.y * ofHeight;
    return ofWidth > 0 ? size.x * ofWidth : fixed;
}

std::vector<Vec2> roundedOutline(const Rect& rect, const CornerArcs& corners, float inset)
{
    constexpr std::array<Vec2, 4> OUTWARDS{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const Vec2 halfSize = rect.inset(inset).size() / 2;

    std::vector<Vec2> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float radius = std::max(corners[i].radius - inset, 0.f);
        const Vec2 center = rect.center() + OUTWARDS[i] * (halfSize - Vec2{radius, radius});
        // Counted from the radius before the inset, so a corner shrunk to 0 still yields all its
        // points, in one place, and two outlines can be paired by index.
        const int segments = corners[i].radius > 0 ? std::max(corners[i].segments, 1) : 0;
        const float start = 180 - 90.f * i;
        points.push_back(center + directionOf(start) * radius);
        for (int step = 1; step <= segments; ++step)
            points.push_back(center + directionOf(start - 90.f * step / segments) * radius);
    }
    return points;
}

} // namespace bristlow
