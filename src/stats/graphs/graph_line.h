// The line of a graph and the geometry of its points, which are fractions of the graph from its lower left corner.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

class GraphLine : public Graphic {
public:
    using Graphic::Graphic;

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(const std::vector<Vec2>& points) { update(points_, points); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;

    std::vector<Vec2> points_;
};

namespace GraphUtil {

/// The step that spreads the points over the whole width.
float getXAxisSeriesMarkerDistance(std::size_t numPoints);
float getNormalizedRelativeYPosition(float actualPoint, float maxLimit);
void addDataPointMarkersOnGraph(const std::vector<Vec2>& points, Node& parent, Color color);

} // namespace GraphUtil

} // namespace bristlow
