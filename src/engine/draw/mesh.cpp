#include "engine/draw/mesh.h"

namespace bristlow {

void Mesh::clear()
{
    vertices.clear();
    indices.clear();
    texture.reset();
    version = 0;
}

void Mesh::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    const Vec2 corners[]{a, b, c};
    addConvexPolygon(corners, color);
}

void Mesh::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color)
{
    addQuad({a, color}, {b, color}, {c, color}, {d, color});
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::addRect(const Rect& rect, Color color)
{
    // A texture's first row is its top.
    const auto corner = [&](float x, float y) { return Vertex{rect.at({x, y}), color, {x, 1 - y}}; };
    addQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Mesh::addConvexPolygon(std::span<const Vec2> points, Color color)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 point : points)
        vertices.push_back({point, color});
    for (std::uint32_t corner = 2; corner < points.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void Mesh::addLine(Vec2 from, Vec2 to, float width, Color color)
{
    const Vec2 way = to - from;
    if (way == Vec2{})
        return;
    const Vec2 side = Vec2{-way.y, way.x} * (width / 2 / way.length());
    addQuad(from - side, to - side, to + side, from + side, color);
}

} // namespace bristlow
