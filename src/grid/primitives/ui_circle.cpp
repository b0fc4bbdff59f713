/*
 * Builds strokes, slices and dashes as bands between an outer and an inner edge. The solid circle
 * asks for one stretch over the whole arc, the dashed one for a stretch per dash. Positions are
 * fractions of the whole arc, so a taper runs on across the dashes instead of starting again in
 * each.
 */
#include "grid/primitives/ui_circle.h"

#include "grid/primitives/outline.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr int FULL_TURN = 360;

} // namespace

float ArcGraphic::getStrokeWidth(float radius, float fixedStrokeWidth, float percentageBorderStrokeWidth) const
{
    // With a radius of 50, an own fixed width of 4 wins over a common percentage of 0.2, which
    // would give 10.
    for (const float width : {radius * percentageBorderStrokeWidth, fixedStrokeWidth,
                              radius * percentageBorderStrokeWidthCommon_, fixedBorderStrokeWidthCommon_})
        if (width > 0)
            return width;
    return 0;
}

float ArcGraphic::strokeWidthAt(float radius, float fraction) const
{
    const float start = getStrokeWidth(radius, startAngleBorderStrokeWidth_, percentageStartAngleBorderStrokeWidth_);
    const float end = getStrokeWidth(radius, endAngleBorderStrokeWidth_, percentageEndAngleBorderStrokeWidth_);
    const float middle = useMidwayStrokeWidth
                             ? getStrokeWidth(radius, midwayBorderStrokeWidth_, percentageMidwayBorderStrokeWidth_)
                             : (start + end) / 2;
    // With 4 at the start, 8 at the end and no midway width, the middle is 6 and a quarter of the
    // way gives 5.
    return fraction <= 0.5f ? mix(start, middle, fraction * 2) : mix(middle, end, fraction * 2 - 1);
}

void ArcGraphic::addStretch(Mesh& mesh, const Rect& rect, float from, float to, int steps, bool filled) const
{
    const Vec2 center = rect.at(normalizedCenter_);
    const float radius = rect.width() / 2;

    std::vector<Vec2> outer;
    std::vector<Vec2> inner;
    for (int step = 0; step <= steps; ++step) {
        // Divides by the steps, so callers must pass at least 1.
        const float fraction = mix(from, to, static_cast<float>(step) / steps);
        const Vec2 direction = -directionOf(startAngle_ + (endAngle_ - startAngle_) * fraction);
        outer.push_back(center + direction * radius);
        inner.push_back(filled ? center : center + direction * (radius - strokeWidthAt(radius, fraction)));
    }
    mesh.addBand(outer, inner, color());
}

void UICircle2::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (segments() > 0)
        addStretch(mesh, rect, 0, 1, segments(), fill_);
}

void UIDashedCircle::fillMesh(Mesh& mesh, const Rect& rect)
{
    const int span = endAngle() - startAngle();
    if (span == 0)
        return;

    // A dash of 10 degrees at 90 segments per turn needs 2.5 steps, rounded up to 3.
    const int steps = std::max(1, static_cast<int>(std::ceil(angularDashLength_ * segments() / FULL_TURN)));
    // A full turn closes on itself, so a gap follows the last dash too. On an open arc of 100
    // degrees, three dashes of 20 leave two gaps of 20.
    const int gaps = span >= FULL_TURN ? numDashes_ : numDashes_ - 1;
    const float dash = angularDashLength_ / span;
    const float gap = gaps > 0 ? (1 - dash * numDashes_) / gaps : 0;
    for (int i = 0; i < numDashes_; ++i)
        addStretch(mesh, rect, (dash + gap) * i, (dash + gap) * i + dash, steps, false);
}

} // namespace bristlow
