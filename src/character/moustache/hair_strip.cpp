#include "character/moustache/hair_strip.h"

#include <utility>

namespace bristlow {

namespace {
constexpr float PALE_ABOVE_BRIGHTNESS = 0.6f;
constexpr float EDGE_SHADE = 0.64f;
constexpr float OVERLAP_AT_BENDS = 1.2f;
constexpr std::size_t QUAD = 4;
} // namespace

void edgeIfPale(Mesh& strip, const Rect& rect, Color color, float edgeWidth)
{
    if ((color.r + color.g + color.b) / 3 <= PALE_ABOVE_BRIGHTNESS)
        return;
    const Color shade{color.r * EDGE_SHADE, color.g * EDGE_SHADE, color.b * EDGE_SHADE, color.a};
    const std::vector<Vertex> corners = std::exchange(strip, {}).vertices;

    // The strip then covers the inner half of each line.
    for (std::size_t first = 0; first < corners.size(); first += QUAD / 2) {
        const Vec2 from = corners[first].position;
        const Vec2 to = corners[first + 1].position;
        // A band's root reaches back over the other half, where an edge would show as a parting.
        if (to.y <= 0 || to.x >= rect.min.x + edgeWidth)
            strip.addLine(from, mix(from, to, OVERLAP_AT_BENDS), 2 * edgeWidth, shade);
    }
    for (std::size_t first = 0; first < corners.size(); first += QUAD)
        strip.addQuad(corners[first], corners[first + 1], corners[first + 2], corners[first + 3]);
}

} // namespace bristlow
