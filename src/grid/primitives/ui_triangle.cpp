/*
 * Adds one triangle per direction flag, its corners listed clockwise as fractions of the rectangle
 * with y upwards; several flags give overlapping triangles.
 */
#include "grid/primitives/ui_triangle.h"

namespace bristlow {

void UITriangle::fillMesh(Mesh& mesh, const Rect& rect)
{
    const auto add = [&](Vec2 a, Vec2 b, Vec2 c) { mesh.addTriangle(rect.at(a), rect.at(b), rect.at(c), color()); };
    if (pointRight)
        add({0, 1}, {1, 0.5}, {0, 0});
    if (pointLeft)
        add({0, 0.5}, {1, 1}, {1, 0});
    if (pointUp)
        add({0.5, 1}, {1, 0}, {0, 0});
    if (pointDown)
        add({0, 1}, {1, 1}, {0.5, 0});
}

} // namespace bristlow
