// A rectangle of a picture's pixels, counted from the lower-left corner as the canvas is, and where canvas rectangles
// fall on those pixels.
#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bristlow {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int top() const { return y + height; }
    constexpr long pixels() const { return static_cast<long>(width) * height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// Whether the two share a pixel: an empty area, even one that lies across the other, shares none.
    constexpr bool overlaps(const Area& other) const
    {
        return !isEmpty() && !other.isEmpty() && x < other.right() && other.x < right() && y < other.top() &&
               other.y < top();
    }
    constexpr bool contains(const Area& inner) const
    {
        return x <= inner.x && y <= inner.y && right() >= inner.right() && top() >= inner.top();
    }
    /// Without pixels where the two do not meet.
    Area intersection(const Area& other) const;
    /// The smallest area around both.
    Area unionWith(const Area& other) const;
    /// Up to four bands that together make what of this area the hole leaves: all of it, where the two do not meet.
    std::vector<Area> bandsAround(const Area& hole) const;

    constexpr bool operator==(const Area&) const = default;
};

long pixelsIn(const std::vector<Area>& areas);

/// The pixels of a picture of the whole canvas.
struct PixelGrid {
    int width = 0;
    int height = 0;

    /// As a display sizes its picture of the canvas drawn at this density.
    static PixelGrid atDensity(float pixelsPerUnit);
    /// Pixels per canvas unit, on each axis: the sides are whole, so the two may differ a little.
    Vec2 scale() const;

    constexpr Area whole() const { return {0, 0, width, height}; }
    /// All the pixels that the rectangle touches, with one more on each side for the samples that an edge reaches.
    Area around(const Rect& canvas) const;
    /// Only the pixels that lie wholly within the rectangle.
    Area within(const Rect& canvas) const;

    constexpr bool operator==(const PixelGrid&) const = default;
};

} // namespace bristlow
