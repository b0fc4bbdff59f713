/*
 * Samples two curves at equal steps of the curve parameter and fills the band between them.
 */
#include "grid/primitives/ui_bezier_curve.h"

namespace bristlow {
namespace {

constexpr float SAMPLES_PER_UNIT = 2;

/// De Casteljau's construction. `points` is used up.
Vec2 pointOnCurve(std::vector<Vec2>& points, float fraction)
{
    // Each pass leaves one point fewer, so four control points take three passes. An empty list
    // would wrap the count around, hence the early return in getCurvePoints.
    for (std::size_t count = points.size() - 1; count > 0; --count)
        for (std::size_t i = 0; i < count; ++i)
            points[i] = mix(points[i], points[i + 1], fraction);
    return points.front();
}

std::vector<Vec2> getCurvePoints(const std::vector<Vec2>& controlPoints, Vec2 size)
{
    if (controlPoints.empty())
        return {};

    // Ends at 0 and 1 on a node 100 wide give 200 samples; ends that do not run left to right give
    // none.
    const float span = (controlPoints.back().x - controlPoints.front().x) * size.x * SAMPLES_PER_UNIT;
    std::vector<Vec2> samples;
    std::vector<Vec2> scratch;
    for (int i = 0; i < span; ++i) {
        // Copied afresh for each sample, since pointOnCurve overwrites its input.
        scratch = controlPoints;
        samples.push_back(pointOnCurve(scratch, i / span) * size);
    }
    return samples;
}

} // namespace

void UIBezierCurve::fillMesh(Mesh& mesh, const Rect& rect)
{
    const StripEdges strip = edges(rect);
    mesh.addBand(strip.one, strip.other, color(), false);
}

StripEdges UIBezierCurve::edges(const Rect& rect) const
{
    return {getCurvePoints(topCurveControlPoints_, rect.size()),
            getCurvePoints(bottomCurveControlPoints_, rect.size())};
}

} // namespace bristlow
