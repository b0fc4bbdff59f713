// Contents made of circles, polygons, rectangles and triangles, drawn in the style's text colour.
#pragma once

#include "grid/contents/tiled_content.h"
#include "grid/model/shape_info.h"

namespace bristlow {

/// Each outline sweeps in; then the shape's endless animations start.
class CircularShapeGridBlockContentInfo : public TiledContentOf<ConcentricCircularShapeInfo> {
public:
    using TiledContentOf::TiledContentOf;

private:
    void draw(const Item& item, Node& cell, const GridStyle& style) override;
    Anchors contentArea() const override;
};

/// Each rectangle grows, then rounds its corners.
class RectangularShapeGridBlockContentInfo : public TiledContentOf<ConcentricRectangularShapeInfo> {
public:
    using TiledContentOf::TiledContentOf;

private:
    void draw(const Item& item, Node& cell, const GridStyle& style) override;
};

/// Always filled and still.
class TriangleShapeGridBlockContentInfo : public TiledContentOf<ConcentricTriangleShapeInfo> {
public:
    using TiledContentOf::TiledContentOf;

private:
    void draw(const Item& item, Node& cell, const GridStyle& style) override;
};

/// A shape inside a shape. On a filled outer shape the inner one reads as a hole.
class OuterInnerPolygonShapePatternGridBlockContentInfo : public TiledContentOf<OuterInnerPolygonShapeInfo> {
public:
    explicit OuterInnerPolygonShapePatternGridBlockContentInfo(std::vector<Item> items)
        : TiledContentOf(std::move(items))
    {
        spacing = 5;
    }

    /// Off for a still sample, complete as soon as it is drawn.
    bool runAppearAnimation = true;

private:
    void draw(const Item& item, Node& cell, const GridStyle& style) override;
    void addShape(const PatternShape& shape, Color color, Node& cell);
    void addCircleForCircularShapeInfo(const CircularShapeInfo& shape, Color color, Node& cell);
    void addRectForRectangleShapeInfo(const RectangleShapeInfo& shape, Color color, Node& cell);
};

} // namespace bristlow
