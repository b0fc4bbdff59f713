/*
 * Draws each item's shapes into its cell and hands the resulting tweens to the content. Circles
 * first sweep in, and the end of that tween starts their endless animations, which are then
 * registered as running tweens; rectangles only grow in, and triangles get no tween. Patterns draw
 * an outer and an inner shape, coloured so that a solid inner shape looks cut out of a filled
 * outer one.
 */
#include "grid/contents/shape_contents.h"

#include "grid/contents/shape_animations.h"
#include "grid/contents/shape_drawing.h"

namespace bristlow {
namespace {

bool isSolid(const ShapeInfo& shape)
{
    return shape.shapeForm == SHAPE_FORM_TYPE::FILLED_ONLY || shape.shapeForm == SHAPE_FORM_TYPE::BORDERED_ONLY;
}

void runAnimationSequenceIfAny(Node& moved, TiledContent& content, const ShapeInfo& shape)
{
    for (const Tween& tween : getAnimationSequence(shape, moved))
        content.addRunningTween(tween);
}

void setAppearAnimation(TiledContent& content, ArcGraphic& circle, const CircularShapeInfo& shape)
{
    // The content kills this tween before it goes itself.
    content.addAppearTween(sweepIn(circle).onComplete([&content, &circle, shape] {
        // A solid circle is animated through its parent, the container that holds its place in the
        // cell; a dashed one moves its own square node. The shape is captured by value because
        // this runs after the drawing call has returned.
        runAnimationSequenceIfAny(isSolid(shape) ? *circle.node().parent() : circle.node(), content, shape);
    }));
}

} // namespace

void CircularShapeGridBlockContentInfo::draw(const Item& item, Node& cell, const GridStyle& style)
{
    for (const CircularShapeInfo& shape : item.concentricCirclesShapeInfo)
        if (ArcGraphic* circle = drawCircle(cell, shape, style.textColor))
            setAppearAnimation(*this, *circle, shape);
}

Anchors CircularShapeGridBlockContentInfo::contentArea() const
{
    const auto count = std::ssize(gridBlockContentCreationInfo);
    if (count == 1)
        return {0.1, 0.1, 0.9, 0.9};
    // With maxColumns 3, up to three items form one row in a strip from 0.1 to 0.9 of the height;
    // a fourth item switches to the default anchors.
    return count <= maxColumns ? Anchors{0, 0.1, 1, 0.9} : Anchors{};
}

void RectangularShapeGridBlockContentInfo::draw(const Item& item, Node& cell, const GridStyle& style)
{
    for (const RectangleShapeInfo& shape : item.concentricRectangleShapeInfo)
        if (UIRoundedRect* rect = drawRectangle(cell, shape, style.textColor))
            addAppearTween(growIn(*rect, shape));
}

void TriangleShapeGridBlockContentInfo::draw(const Item& item, Node& cell, const GridStyle& style)
{
    for (const TriangleShapeInfo& shape : item.concentricTriangleShapeInfo)
        drawTriangle(cell, shape, style.textColor);
}

void OuterInnerPolygonShapePatternGridBlockContentInfo::draw(const Item& item, Node& cell, const GridStyle& style)
{
    // A bordered outer shape has no filling to cut into, so its inner shape keeps the text colour.
    const bool isHole = shapeInfoOf(item.outerShapeInfo).shapeForm == SHAPE_FORM_TYPE::FILLED_ONLY &&
                        isSolid(shapeInfoOf(item.innerShapeInfo));
    addShape(item.outerShapeInfo, style.textColor, cell);
    addShape(item.innerShapeInfo, isHole ? style.backgroundColor : style.textColor, cell);
}

void OuterInnerPolygonShapePatternGridBlockContentInfo::addShape(const PatternShape& shape, Color color, Node& cell)
{
    if (const auto* circle = std::get_if<CircularShapeInfo>(&shape))
        addCircleForCircularShapeInfo(*circle, color, cell);
    else
        addRectForRectangleShapeInfo(std::get<RectangleShapeInfo>(shape), color, cell);
}

void OuterInnerPolygonShapePatternGridBlockContentInfo::addCircleForCircularShapeInfo(const CircularShapeInfo& shape,
                                                                                      Color color, Node& cell)
{
    // drawCircle returns a circle for both solid forms, so this test is what allows the pointer to
    // be dereferenced below.
    if (!isSolid(shape))
        return;
    ArcGraphic* circle = drawCircle(cell, shape, color);
    // Without the appear tween the endless animations do not start either, since its completion is
    // what launches them.
    if (runAppearAnimation)
        setAppearAnimation(*this, *circle, shape);
}

void OuterInnerPolygonShapePatternGridBlockContentInfo::addRectForRectangleShapeInfo(const RectangleShapeInfo& shape,
                                                                                     Color color, Node& cell)
{
    UIRoundedRect* rect = drawRectangle(cell, shape, color);
    if (rect && runAppearAnimation)
        addAppearTween(growIn(*rect, shape));
}

} // namespace bristlow
