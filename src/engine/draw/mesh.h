// Coloured triangles, perhaps textured: what a graphic hands to the painter.
#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bristlow {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const Bitmap> texture;
    /// New whenever a graphic fills the mesh, so that what is made from it can be kept till then; 0 for any other.
    std::uint64_t version = 0;

    void clear();
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// The triangles a-b-c and c-d-a.
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Shows the whole texture, if there is one.
    void addRect(const Rect& rect, Color color);
    void addConvexPolygon(std::span<const Vec2> points, Color color);
    /// A straight stroke with square-cut ends.
    void addLine(Vec2 from, Vec2 to, float width, Color color);
};

} // namespace bristlow
