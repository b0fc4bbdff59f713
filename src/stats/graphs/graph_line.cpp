/*
 * Draws a graph's line as straight segments and supplies the arithmetic that places its points.
 * Points are fractions of the graph's rectangle, so the mesh and the markers scale with it.
 */
#include "stats/graphs/graph_line.h"

#include "grid/primitives/ui_circle.h"

namespace bristlow {
namespace {

constexpr float LINE_THICKNESS = 4;
constexpr Vec2 MARKER_SIZE{10, 10};
constexpr int MARKER_SEGMENTS = 10;

} // namespace

// The markers cover the joints.
void GraphLine::fillMesh(Mesh& mesh, const Rect& rect)
{
    // Each segment joins a point to the one before it, so an empty or single-point line draws no
    // segment.
    for (std::size_t index = 1; index < points_.size(); ++index)
        mesh.addLine(rect.at(points_[index - 1]), rect.at(points_[index]), LINE_THICKNESS, color());
}

float GraphUtil::getXAxisSeriesMarkerDistance(std::size_t numPoints)
{
    // Five points give a step of 0.25. With one point or none the step is 0, which avoids dividing
    // by zero and puts a lone point at the left edge.
    return numPoints > 1 ? 1 / static_cast<float>(numPoints - 1) : 0;
}

float GraphUtil::getNormalizedRelativeYPosition(float actualPoint, float maxLimit)
{
    // With a limit of 300, a value of 240 gives 0.8, and one of 350 is held at 1. The limit must
    // not be 0.
    return std::min(actualPoint / maxLimit, 1.f);
}

void GraphUtil::addDataPointMarkersOnGraph(const std::vector<Vec2>& points, Node& parent, Color color)
{
    for (const Vec2 point : points) {
        // Both anchors are the same point, so the marker's size comes from MARKER_SIZE alone and
        // does not grow with the graph.
        Node& marker = parent.addChild("Marker", {point, point}).setSizeDelta(MARKER_SIZE);
        marker.add<UICircle2>(color).setSegments(MARKER_SEGMENTS);
    }
}

} // namespace bristlow
