// The band between two Bezier curves that run from left to right.
#pragma once

#include "engine/draw/graphic.h"
#include "grid/primitives/outline.h"

#include <vector>

namespace bristlow {

/// Control points are fractions of the node's width and height, measured from its pivot.
class UIBezierCurve : public Graphic {
public:
    using Graphic::Graphic;

    const std::vector<Vec2>& topCurveControlPoints() const { return topCurveControlPoints_; }
    void setTopCurveControlPoints(const std::vector<Vec2>& points) { update(topCurveControlPoints_, points); }
    const std::vector<Vec2>& bottomCurveControlPoints() const { return bottomCurveControlPoints_; }
    void setBottomCurveControlPoints(const std::vector<Vec2>& points) { update(bottomCurveControlPoints_, points); }

protected:
    /// Strips join end to end, so their ends keep hard edges.
    void fillMesh(Mesh& mesh, const Rect& rect) override;
    StripEdges edges(const Rect& rect) const;

private:
    std::vector<Vec2> topCurveControlPoints_;
    std::vector<Vec2> bottomCurveControlPoints_;
};

} // namespace bristlow
