/*
 * Does whole-pixel arithmetic on rectangles, and turns canvas rectangles into such pixel areas,
 * rounded outward or inward and kept to the grid.
 */
#include "engine/draw/area.h"

#include <algorithm>
#include <cmath>

namespace bristlow {

Area Area::intersection(const Area& other) const
{
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    // Where the two lie apart, the difference is negative and becomes 0, so callers can test for a
    // size of exactly 0.
    return {left, bottom, std::max(0, std::min(right(), other.right()) - left),
            std::max(0, std::min(top(), other.top()) - bottom)};
}

Area Area::unionWith(const Area& other) const
{
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    // An empty area still counts by its position: {0, 0, 0, 0} with {5, 5, 2, 2} gives {0, 0, 7,
    // 7}.
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

std::vector<Area> Area::bandsAround(const Area& hole) const
{
    const Area inner = intersection(hole);
    if (inner.width == 0 || inner.height == 0)
        return {*this};
    std::vector<Area> bands;
    // The side bands take the full height and the other two only the hole's width, so no pixel is
    // in two bands. A hole {2, 3, 4, 5} in a 10 by 10 area leaves 20 + 40 + 12 + 8 = 80 pixels.
    for (const Area& band :
         {Area{x, y, inner.x - x, height}, Area{inner.right(), y, right() - inner.right(), height},
          Area{inner.x, y, inner.width, inner.y - y}, Area{inner.x, inner.top(), inner.width, top() - inner.top()}})
        if (band.width > 0 && band.height > 0)
            bands.push_back(band);
    return bands;
}

long pixelsIn(const std::vector<Area>& areas)
{
    long pixels = 0;
    for (const Area& area : areas)
        pixels += area.pixels();
    return pixels;
}

PixelGrid PixelGrid::atDensity(float pixelsPerUnit)
{
    // At least one pixel, however low the density.
    const auto side = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    return {side(CANVAS_SIZE.x), side(CANVAS_SIZE.y)};
}

Vec2 PixelGrid::scale() const
{
    return {static_cast<float>(width) / CANVAS_SIZE.x, static_cast<float>(height) / CANVAS_SIZE.y};
}

namespace {

/// From pixel edges worked out by `low` and `high`, kept to the grid.
template <class Low, class High>
Area areaBetween(const PixelGrid& grid, const Rect& canvas, Low low, High high)
{
    const Vec2 scale = grid.scale();
    const int left = std::clamp(low(canvas.min.x * scale.x), 0, grid.width);
    const int bottom = std::clamp(low(canvas.min.y * scale.y), 0, grid.height);
    // High edges can fall below low ones: rounded inward, 2.3 to 2.6 gives 3 and 2, which becomes
    // a width of 0.
    return {left, bottom, std::max(0, std::clamp(high(canvas.max.x * scale.x), 0, grid.width) - left),
            std::max(0, std::clamp(high(canvas.max.y * scale.y), 0, grid.height) - bottom)};
}

} // namespace

Area PixelGrid::around(const Rect& canvas) const
{
    // Edges at 2.3 and 5.6 pixels give 1 and 7 here, but 3 and 5 in `within`.
    return areaBetween(
        *this, canvas, [](float edge) { return static_cast<int>(std::floor(edge)) - 1; },
        [](float edge) { return static_cast<int>(std::ceil(edge)) + 1; });
}

Area PixelGrid::within(const Rect& canvas) const
{
    return areaBetween(
        *this, canvas, [](float edge) { return static_cast<int>(std::ceil(edge)); },
        [](float edge) { return static_cast<int>(std::floor(edge)); });
}

} // namespace bristlow
