/*
 * Rectangle tests and affine maps; overlap is judged from the intersection, and the inverse and
 * product are built from the same axes and origin that mapping a point uses.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace bristlow {

bool Rect::contains(Vec2 point) const
{
    const auto between = [](float value, float a, float b) {
        return std::min(a, b) <= value && value <= std::max(a, b);
    };
    return between(point.x, min.x, max.x) && between(point.y, min.y, max.y);
}

bool Rect::overlaps(const Rect& other) const
{
    const Rect common = intersection(other);
    // Rectangles apart give a negative size and touching ones zero: 0..10 and 10..20 meet in a
    // width of 0, so they do not overlap.
    return common.width() > 0 && common.height() > 0;
}

Rect Rect::intersection(const Rect& other) const
{
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::unionWith(const Rect& other) const
{
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : directionOf(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 center = apply(rect.center());
    const Vec2 across = xAxis * (rect.width() / 2);
    const Vec2 up = yAxis * (rect.height() / 2);
    // Absolute values add up the farthest reach of any corner. A 4 by 2 rectangle turned 90
    // degrees reaches 1 across and 2 up, giving a 2 by 4 box.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {center - reach, center + reach};
}

std::optional<Transform> Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also turns away NaN, infinite and subnormal determinants.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The origin is still zero here, so apply only undoes the axes.
    result.origin = -result.apply(origin);
    return result;
}

Transform Transform::operator*(const Transform& inner) const
{
    // Axes are directions, so this leaves out the origin.
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
}

} // namespace bristlow
