// Points, rectangles and transforms on the canvas: y up, positive angles anticlockwise.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace bristlow {

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

inline constexpr Vec2 CANVAS_SIZE{720, 1280};

/// The unit vector at this angle; 0 points right.
inline Vec2 directionOf(float degrees)
{
    return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    /// The point at these fractions of the width and height.
    constexpr Vec2 at(Vec2 fractions) const { return min + size() * fractions; }
    constexpr Rect inset(float margin) const { return {min + Vec2{margin, margin}, max - Vec2{margin, margin}}; }
    /// Also right for a reversed rectangle.
    bool contains(Vec2 point) const;
    bool overlaps(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect unionWith(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Two corners as fractions of a parent rectangle. They may lie outside 0..1, or be reversed.
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    constexpr Anchors() = default;
    constexpr Anchors(Vec2 lowerLeft, Vec2 upperRight) : min(lowerLeft), max(upperRight) {}
    constexpr Anchors(float left, float bottom, float right, float top) : min{left, bottom}, max{right, top} {}

    constexpr Anchors shifted(Vec2 by) const { return {min + by, max + by}; }
    constexpr bool operator==(const Anchors&) const = default;
};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// Nothing when a scale is zero.
    std::optional<Transform> inverse() const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
};

// The fraction is not clamped: some easings overshoot.
constexpr float mix(float from, float to, float fraction)
{
    return from * (1 - fraction) + to * fraction;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float fraction)
{
    return {mix(from.x, to.x, fraction), mix(from.y, to.y, fraction)};
}

constexpr Anchors mix(const Anchors& from, const Anchors& to, float fraction)
{
    return {mix(from.min, to.min, fraction), mix(from.max, to.max, fraction)};
}

} // namespace bristlow
