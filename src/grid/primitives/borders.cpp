#include "grid/primitives/borders.h"

#include <algorithm>
#include <array>

namespace bristlow {

void BorderDrawScript::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0 || borderStrokeWidth_ <= 0)
        return;

    // One ring rather than four sides: it does not overlap itself, so a see-through frame is even, and no seam shows
    // where the sides meet.
    const auto corners = [](const Rect& box) {
        return std::array<Vec2, 5>{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}, box.min};
    };
    mesh.addBand(corners(rect), corners(rect.inset(borderStrokeWidth_)), color());
}

void DrawStrokedBorder::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (numDashes < 1)
        return;

    const int leadingGaps = !isRepeatable && spaceEndingBoth ? 1 : 0;
    const int gaps = isRepeatable ? numDashes : numDashes - 1 + 2 * leadingGaps;
    const float gapPerDash = std::max(spacePercentageWidthAsComparedToDashWidth, 0.f);
    const float dash = 1 / (numDashes + gaps * gapPerDash);
    for (int i = 0; i < numDashes; ++i) {
        const float from = dash * (i + gapPerDash * (i + leadingGaps));
        const float to = from + dash;
        mesh.addRect(drawVertical ? Rect{rect.at({0, from}), rect.at({1, to})}
                                  : Rect{rect.at({from, 0}), rect.at({to, 1})},
                     color());
    }
}

} // namespace bristlow
