/*
 * Samples a spiral from its end angle inwards and collects paired points for the two rims, which
 * fillMesh adds as one band. The stroke width sets the gap between the rims, and taperAt narrows
 * it step by step.
 */
#include "grid/primitives/ui_spiral.h"

#include <algorithm>

namespace bristlow {

float UISpiral::calculatedStartStrokeWidth() const
{
    return widthFrom(percentageBorderStrokeWidth_, fixedBorderStrokeWidth_, node().size().x);
}

float UISpiral::calculatedEndStrokeWidth() const
{
    return widthFrom(percentageBorderStrokeWidthEnd_, 0, node().size().x);
}

// A positive fraction beats the fallback and is capped at 1: on a node 100 wide, 0.2 gives 10 and
// 3 gives 50.
float UISpiral::widthFrom(float percentage, float otherwise, float nodeWidth) const
{
    return percentage > 0 ? std::min(percentage, 1.f) * std::max(nodeWidth / 2, 0.f) : otherwise;
}

/// How much of the taper applies, from 0 to 1. Steps count from the outer end.
float UISpiral::taperAt(int step, int steps) const
{
    const float inwards = static_cast<float>(step) / steps;
    if (taperAtStart_ && taperAtEnd_)
        return std::abs(inwards * 2 - 1);
    if (taperAtStart_)
        return inwards;
    return taperAtEnd_ ? 1 - inwards : 0;
}

void UISpiral::fillMesh(Mesh& mesh, const Rect& rect)
{
    const StripEdges strip = edges(rect);
    mesh.addBand(strip.one, strip.other, color(), false);
}

StripEdges UISpiral::edges(const Rect& rect) const
{
    const int quarters = endAngle_ / 90;
    if (quarters == 0 || degreeIncrements_ <= 0)
        return {};

    // The last full quarter ends on the vertical axis if the count is odd, so half the height is
    // the reach there. For 360 degrees and a width of 100, the radius grows by 50 / 360 per
    // degree.
    const float reach = (quarters % 2 != 0 ? rect.height() : rect.width()) / 2;
    const float radiusPerDegree = std::abs(reach / (quarters * 90.f));
    // From the rectangle the mesh is made for, so that the mesh follows from it alone.
    const float width = widthFrom(percentageBorderStrokeWidth_, fixedBorderStrokeWidth_, rect.width());
    const float taper = std::abs(widthFrom(percentageBorderStrokeWidthEnd_, 0, rect.width()) - width);
    // Counts both ends when the increment divides the span. Otherwise the band stops short of the
    // start angle: 0 to 360 by 100 gives 4 steps, at 360, 260, 160 and 60.
    const int steps = (endAngle_ - startAngle_) / degreeIncrements_ + 1;
    const Vec2 center = rect.at(normalizedCenter_);

    StripEdges strip;
    for (int step = 0; step < steps; ++step) {
        const auto angle = static_cast<float>(endAngle_ - step * degreeIncrements_);
        const float radius = radiusPerDegree * angle;
        strip.one.push_back(center + directionOf(angle) * radius);
        strip.other.push_back(center + directionOf(angle) * (std::abs(radius) - width + taper * taperAt(step, steps)));
    }
    return strip;
}

} // namespace bristlow
