#include "character/moustache/hair_strip.h"

#include <algorithm>

namespace bristlow {

namespace {
constexpr float PALE_ABOVE_BRIGHTNESS = 0.6f;
constexpr float EDGE_SHADE = 0.64f;
constexpr float OVERLAP_AT_BENDS = 1.2f;
} // namespace

void edgeIfPale(Mesh& mesh, const StripEdges& strip, const Rect& rect, Color color, float edgeWidth)
{
    if ((color.r + color.g + color.b) / 3 <= PALE_ABOVE_BRIGHTNESS)
        return;
    const Color shade{color.r * EDGE_SHADE, color.g * EDGE_SHADE, color.b * EDGE_SHADE, color.a};

    // The strip then covers the inner half of each line.
    const auto line = [&](Vec2 from, Vec2 to) {
        // A band's root reaches back over the other half, where an edge would show as a parting.
        if (to.y <= 0 || to.x >= rect.min.x + edgeWidth)
            mesh.addLine(from, mix(from, to, OVERLAP_AT_BENDS), 2 * edgeWidth, shade);
    };
    for (std::size_t i = 1; i < std::min(strip.one.size(), strip.other.size()); ++i) {
        line(strip.one[i - 1], strip.one[i]);
        line(strip.other[i], strip.other[i - 1]);
    }
}

} // namespace bristlow
