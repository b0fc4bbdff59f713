/*
 * Turns indexed triangles into packed pixels in software. Each triangle's corners are mapped to
 * pixel space with premultiplied colours, then handed to a canvas that tests the pixel centres
 * inside the triangle's bounding box and blends the covered ones in floating point. Triangles are
 * painted in index order, so later ones lie over earlier ones. Conversion to bytes comes once, at
 * the end, so blending adds no byte rounding of its own.
 */
#include "engine/draw/mesh_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bristlow {
namespace {

using Premultiplied = std::array<float, 4>;

Premultiplied premultiplied(const Color& color)
{
    // In steps of a byte, as the display receives its corners.
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    // With alpha 0.5, a channel of 1 gives 127.5, which rounds to 128 and is kept as 128/255;
    // step(1) rounds alpha itself the same way.
    const auto step = [&](float channel) {
        return static_cast<float>(std::lrint(std::clamp(channel, 0.f, 1.f) * alpha * 255)) / 255;
    };
    return {step(color.r), step(color.g), step(color.b), step(1)};
}

/// Twice the signed area of a, b and p, worked out from the edge's ends in one order whichever way it is walked, so
/// that two triangles sharing an edge get exactly opposite values on it.
float edgeValue(Vec2 a, Vec2 b, Vec2 p)
{
    // Ordering the ends by x, then y, gives both walks the same arithmetic and rounding, so only
    // the sign differs. Otherwise a centre near a shared edge could be claimed by both triangles
    // or by neither.
    const bool swapped = b.x < a.x || (b.x == a.x && b.y < a.y);
    if (swapped)
        std::swap(a, b);
    const float value = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return swapped ? -value : value;
}

/// A point exactly on an edge belongs to the triangle that walks it one way, never to its neighbour walking it back.
bool owns(Vec2 a, Vec2 b, float value)
{
    // With y pointing down and a positive area, the edges accepted at zero are the right and
    // bottom ones.
    return value > 0 || (value == 0 && (b.y > a.y || (b.y == a.y && b.x < a.x)));
}

struct Corner {
    Vec2 pixel;
    Premultiplied color;
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    void fill(std::array<Corner, 3> corners)
    {
        float area = edgeValue(corners[0].pixel, corners[1].pixel, corners[2].pixel);
        if (area == 0)
            return;
        // Either winding is painted: swapping two whole corners, colours included, makes inside
        // values positive, as owns() expects.
        if (area < 0) {
            std::swap(corners[1], corners[2]);
            area = -area;
        }
        const auto [lowX, highX] = std::minmax({corners[0].pixel.x, corners[1].pixel.x, corners[2].pixel.x});
        const auto [lowY, highY] = std::minmax({corners[0].pixel.y, corners[1].pixel.y, corners[2].pixel.y});
        // Only columns whose centres lie within the bounds: from 1.2 to 3.6 gives columns 1 to 3,
        // with centres 1.5 to 3.5. Clamping keeps cover() inside the pixel array.
        const int firstColumn = std::max(0, static_cast<int>(std::ceil(lowX - 0.5f)));
        const int lastColumn = std::min(width_ - 1, static_cast<int>(std::floor(highX - 0.5f)));
        const int firstRow = std::max(0, static_cast<int>(std::ceil(lowY - 0.5f)));
        const int lastRow = std::min(height_ - 1, static_cast<int>(std::floor(highY - 0.5f)));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                cover(corners, area, column, row);
    }

    std::vector<std::uint32_t> bytes() const
    {
        std::vector<std::uint32_t> result(pixels_.size());
        std::ranges::transform(pixels_, result.begin(), [](const Premultiplied& pixel) {
            const auto byte = [](float channel) {
                return static_cast<std::uint32_t>(std::lrint(std::clamp(channel, 0.f, 1.f) * 255));
            };
            return byte(pixel[3]) << 24 | byte(pixel[0]) << 16 | byte(pixel[1]) << 8 | byte(pixel[2]);
        });
        return result;
    }

private:
    void cover(const std::array<Corner, 3>& corners, float area, int column, int row)
    {
        const Vec2 centre{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
        std::array<float, 3> weights{};
        for (std::size_t side = 0; side < 3; ++side) {
            const Vec2 from = corners[(side + 1) % 3].pixel;
            const Vec2 to = corners[(side + 2) % 3].pixel;
            // The edge opposite a corner gives that corner's weight; divided by the area, the
            // three sum to about 1.
            weights[side] = edgeValue(from, to, centre);
            if (!owns(from, to, weights[side]))
                return;
        }
        Premultiplied& pixel = pixels_[static_cast<std::size_t>(row) * width_ + column];
        Premultiplied color{};
        for (std::size_t channel = 0; channel < 4; ++channel) {
            for (std::size_t corner = 0; corner < 3; ++corner)
                color[channel] += corners[corner].color[channel] * weights[corner] / area;
        }
        // The new colour already carries its alpha, so only what lies beneath is scaled.
        for (std::size_t channel = 0; channel < 4; ++channel)
            pixel[channel] = color[channel] + pixel[channel] * (1 - color[3]);
    }

    int width_;
    int height_;
    // Row by row, as red, green, blue, alpha; starts fully transparent.
    std::vector<Premultiplied> pixels_;
};

} // namespace

std::vector<std::uint32_t> rasterize(const Mesh& mesh, const Rect& area, int width, int height)
{
    Canvas canvas(width, height);
    const Vec2 scale{static_cast<float>(width) / area.width(), static_cast<float>(height) / area.height()};
    const auto corner = [&](std::uint32_t index) {
        const Vertex& vertex = mesh.vertices[index];
        // Mesh y points up and rows run down, so the area's top edge lands at 0.
        const Vec2 pixel{(vertex.position.x - area.min.x) * scale.x, (area.max.y - vertex.position.y) * scale.y};
        return Corner{pixel, premultiplied(vertex.color)};
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
        canvas.fill({corner(mesh.indices[first]), corner(mesh.indices[first + 1]), corner(mesh.indices[first + 2])});
    return canvas.bytes();
}

} // namespace bristlow
