// The geometry that the drawn shapes share: outlines with rounded corners.
#pragma once

#include "engine/draw/mesh.h"

#include <array>

namespace bristlow {

/// The two long edges of a strip, point by point.
struct StripEdges {
    std::vector<Vec2> one;
    std::vector<Vec2> other;
};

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
