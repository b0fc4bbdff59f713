#include "grid/primitives/borders.h"

#include <algorithm>

namespace bristlow {

void BorderDrawScript::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0 || borderStrokeWidth_ <= 0)
        return;

    // The sides do not overlap, so a see-through frame is even.
    const Rect hole = rect.inset(borderStrokeWidth_);
    mesh.addRect({{rect.min.x, hole.max.y}, rect.max}, color());
    mesh.addRect({{hole.max.x, rect.min.y}, {rect.max.x, hole.max.y}}, color());
    mesh.addRect({rect.min, {hole.max.x, hole.min.y}}, color());
    mesh.addRect({{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, color());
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
