// Coloured triangles, perhaps textured: what a graphic hands to the painter.
#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bristlow {

/// Premultiplied 0xAARRGGBB pixels, top row first. A bitmap that can remake its pixels lets them go once the
/// display holds a copy, since pictures and text would otherwise stay in memory twice.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Empty once let go: read them through `content()`.
    mutable std::vector<std::uint32_t> pixels;
    /// What the pixels are made from; equal keys mean equal pixels. Empty for a bitmap known only by its pixels.
    std::string key;
    /// Makes the pixels again; a bitmap without it keeps its pixels.
    std::function<std::vector<std::uint32_t>()> remake;

    std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    /// The pixels, remade if they were let go.
    const std::vector<std::uint32_t>& content() const;
    void letGo() const;
    /// Whether the two show the same, without remaking pixels where the keys tell.
    bool sameAs(const Bitmap& other) const;
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Shapes are smoothed in the mesh rather than by the rasteriser: each edge fades out over a fringe one pixel wide,
/// from its full colour half a pixel inside to nothing half a pixel outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const Bitmap> texture;
    /// New whenever a graphic fills the mesh, so that what is made from it can be kept till then; 0 for any other.
    std::uint64_t version = 0;
    /// A pixel in the mesh's own units, the width of the fringe; 0 leaves edges hard. Set before the mesh is filled.
    float fringe = 0;

    /// Never the same twice.
    static std::uint64_t newVersion();

    void clear();
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// The triangles a-b-c and c-d-a, a convex shape.
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
    /// As given, without a fringe.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Shows the whole texture, if there is one: a picture keeps its own edges.
    void addRect(const Rect& rect, Color color);
    void addConvexPolygon(std::span<const Vec2> points, Color color);
    /// A straight stroke with square-cut ends.
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    /// The band between two edges, point by point as far as the shorter one goes: a stroke, an arc, or a ring when
    /// both edges end where they start. Only its outline is smoothed, and its ends only if `smoothEnds`, so that bands
    /// can be joined end to end.
    void addBand(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, Color color, bool smoothEnds = true);

private:
    struct Loop;
    struct BandOutline;
    static const BandOutline& outlineOf(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, bool smoothEnds,
                                        float tolerance);
    /// Fringes the outline and joins the edges' points across it.
    void layBand(const BandOutline& outline, std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge,
                 Color color);
    void addFringe(const Loop& loop, Color color);
};

} // namespace bristlow
