// The geometry that the drawn shapes share: strips between two edges, and outlines with rounded corners.
#pragma once

#include "engine/draw/mesh.h"

#include <array>

namespace bristlow {

/// Fills the space between two edges, point by point, as far as the shorter one goes.
void addStrip(Mesh& mesh, std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, Color color);

/// The first that is set: a fraction of the height, a fraction of the width, the fixed length.
float resolveLength(Vec2 size, float fixed, float ofWidth, float ofHeight);

struct CornerArc {
    float radius = 0;
    int segments = 1;
};
/// Clockwise from the left top.
using CornerArcs = std::array<CornerArc, 4>;

/// Clockwise, this far inside the rectangle. Every inset gives equally many points.
std::vector<Vec2> roundedOutline(const Rect& rect, const CornerArcs& corners, float inset = 0);

} // namespace bristlow
