/*
 * Turns shape records into primitives on a square node and builds the tweens that make them
 * appear. Each draw function adds the square inside the item, copies the record's geometry into
 * the primitive and colours it. sweepIn and growIn then work on the finished primitive: they put
 * it into its empty state at once and return a tween back to the state it was drawn in, so they
 * must be called after drawing.
 */
#include "grid/contents/shape_drawing.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {
namespace {

constexpr int FULL_TURN = 360;
constexpr float SWEEP_SECONDS = 0.35f;
constexpr float GROW_SECONDS = 0.25f;
constexpr float ROUNDING_SECONDS = 0.25f;

Node& addSquare(Node& item, const std::string& kind, const ShapeInfo& shape)
{
    // The outer node takes the shape's share of the item; the inner one is held to a 1:1 ratio and
    // carries the primitive, so a wide cell does not stretch a circle.
    return item.addChild(kind + "Container", shape.anchors()).addChild(kind + "ARFitterContainer").setAspectRatio(1);
}

/// A small shape's stroke is as thick on screen as a full-size one's, so it is a larger fraction of its own size.
float ownFraction(float fractionOfFullSize, const ShapeInfo& shape)
{
    // A stroke of 0.1 on a shape of size 0.5 becomes 0.1 / 0.5 = 0.2 of that shape. A size of zero
    // gives no stroke rather than a division by zero.
    return shape.sizeFraction() > 0 ? fractionOfFullSize / shape.sizeFraction() : 0;
}

void copyArcProperties(const CircularShapeInfo& shape, ArcGraphic& arc)
{
    arc.setSegments(shape.segments.value_or(0));
    arc.setNormalizedCenter(shape.normalizedCenter);
    arc.setFixedBorderStrokeWidthCommon(shape.fixedBorderStrokeWidthCommon);
    arc.setStartAngleBorderStrokeWidth(shape.startAngleBorderStrokeWidth);
    arc.setEndAngleBorderStrokeWidth(shape.endAngleBorderStrokeWidth);
    arc.setMidwayBorderStrokeWidth(shape.midwayBorderStrokeWidth);
    arc.setPercentageBorderStrokeWidthCommon(ownFraction(shape.percentageBorderStrokeWidthCommon, shape));
    arc.setPercentageStartAngleBorderStrokeWidth(ownFraction(shape.percentageStartAngleBorderStrokeWidth, shape));
    arc.setPercentageEndAngleBorderStrokeWidth(ownFraction(shape.percentageEndAngleBorderStrokeWidth, shape));
    arc.setPercentageMidwayBorderStrokeWidth(ownFraction(shape.percentageMidwayBorderStrokeWidth, shape));
    arc.useMidwayStrokeWidth = shape.useMidwayStrokeWidth;
}

UICircle2& copyCircleProperties(const CircularShapeInfo& shape, UICircle2& circle)
{
    copyArcProperties(shape, circle);
    circle.setFill(shape.fill);
    // A solid shape's angles run clockwise, the primitive's anticlockwise.
    circle.setStartAngle(FULL_TURN - shape.endAngle.value_or(FULL_TURN));
    // Reversing the direction swaps the ends: a shape from 0 to 90 becomes 270 to 360 here, and
    // one with no angles set becomes the full 0 to 360.
    circle.setEndAngle(FULL_TURN - shape.startAngle.value_or(0));
    return circle;
}

UIDashedCircle& copyDashedCircleProperties(const CircularShapeInfo& shape, UIDashedCircle& circle)
{
    copyArcProperties(shape, circle);
    // Unlike a solid circle's, these angles are passed on unchanged.
    circle.setStartAngle(shape.startAngle.value_or(0));
    circle.setEndAngle(shape.endAngle.value_or(FULL_TURN));
    circle.setAngularDashLength(shape.dashedCircleAngularDashLength);
    circle.setNumDashes(shape.dashedCircleNumDashes);
    return circle;
}

/// `rounding` runs from 0, all corners sharp, to 1, as the record says.
void copyCorners(const RectangleShapeInfo& shape, float rounding, UIRoundedRect& rect)
{
    // An unset radius counts as 0. Only radii are scaled, so a corner keeps its segment count
    // while it rounds: at 0.5 a radius of 10 is 5.
    const auto scaled = [=](OrAny<float> radius) { return radius.value_or(0) * rounding; };
    rect.setCorner(Corner::LEFT_TOP,
                   {scaled(shape.leftTopCornerFixedRadius), scaled(shape.leftTopCornerPercentageWidthRadius),
                    scaled(shape.leftTopCornerPercentageHeightRadius), shape.leftTopCornerPerformanceNumSegments});
    rect.setCorner(Corner::RIGHT_TOP,
                   {scaled(shape.rightTopCornerFixedRadius), scaled(shape.rightTopCornerPercentageWidthRadius),
                    scaled(shape.rightTopCornerPercentageHeightRadius), shape.rightTopCornerPerformanceNumSegments});
    rect.setCorner(Corner::LEFT_BOTTOM,
                   {scaled(shape.leftBottomCornerFixedRadius), scaled(shape.leftBottomCornerPercentageWidthRadius),
                    scaled(shape.leftBottomCornerPercentageHeightRadius),
                    shape.leftBottomCornerPerformanceNumSegments});
    rect.setCorner(Corner::RIGHT_BOTTOM,
                   {scaled(shape.rightBottomCornerFixedRadius), scaled(shape.rightBottomCornerPercentageWidthRadius),
                    scaled(shape.rightBottomCornerPercentageHeightRadius),
                    shape.rightBottomCornerPerformanceNumSegments});
    rect.setCommonFixedRadius(scaled(shape.commonFixedRadius));
    rect.setCommonPercentageWidthRadius(scaled(shape.commonPercentageWidthRadius));
    rect.setCommonPercentageHeightRadius(scaled(shape.commonPercentageHeightRadius));
}

void copyRoundedRectProperties(const RectangleShapeInfo& shape, UIRoundedRect& rect)
{
    copyCorners(shape, 1, rect);
    rect.setCommonPerformanceNumSegments(shape.commonPerformanceNumSegments);
    rect.setStrokeWidthFixed(shape.strokeWidthFixed.value_or(0));
    rect.setStrokeWidthPercentageWidthRadius(ownFraction(shape.strokeWidthPercentageWidthRadius.value_or(0), shape));
    rect.setStrokeWidthPercentageHeightRadius(ownFraction(shape.strokeWidthPercentageHeightRadius.value_or(0), shape));
}

void copyTriangleProperties(const TriangleShapeInfo& shape, UITriangle& triangle)
{
    triangle.pointLeft = shape.pointLeft;
    triangle.pointRight = shape.pointRight;
    triangle.pointUp = shape.pointUp;
    triangle.pointDown = shape.pointDown;
}

} // namespace

ArcGraphic* drawCircle(Node& item, const CircularShapeInfo& shape, Color color)
{
    // The record's rotation goes on the square, which leaves the outer container unturned for
    // animations that move it.
    Node& square = addSquare(item, "circle", shape).setRotation(shape.zRotationInDegrees.value_or(0));
    switch (shape.shapeForm) {
    case SHAPE_FORM_TYPE::FILLED_ONLY:
    case SHAPE_FORM_TYPE::BORDERED_ONLY: return &copyCircleProperties(shape, square.add<UICircle2>(color));
    case SHAPE_FORM_TYPE::DASHED_BORDERED: return &copyDashedCircleProperties(shape, square.add<UIDashedCircle>(color));
    default: return nullptr;
    }
}

UIRoundedRect* drawRectangle(Node& item, const RectangleShapeInfo& shape, Color color)
{
    auto& rect = addSquare(item, "rect", shape).add<UIRoundedRect>();
    copyRoundedRectProperties(shape, rect);
    const bool filled = shape.shapeForm == SHAPE_FORM_TYPE::FILLED_ONLY;
    if (!filled && shape.shapeForm != SHAPE_FORM_TYPE::BORDERED_ONLY)
        return nullptr;
    // The unused one of the two colours is cleared, so a filled rectangle shows no stroke and a
    // bordered one no filling.
    rect.setColor(filled ? color : CLEAR_COLOR);
    rect.setStrokeColor(filled ? CLEAR_COLOR : color);
    return &rect;
}

UITriangle& drawTriangle(Node& item, const TriangleShapeInfo& shape, Color color)
{
    auto& triangle = addSquare(item, "tri", shape).add<UITriangle>(color);
    copyTriangleProperties(shape, triangle);
    return triangle;
}

Tween sweepIn(ArcGraphic& circle)
{
    // The target must be read before the next line overwrites it. An arc from 270 to 360 is
    // emptied by moving its start to 360, and the start then runs back down to 270.
    const auto start = static_cast<float>(circle.startAngle());
    circle.setStartAngle(circle.endAngle());
    // The tween works in floats, but the angle is set in whole degrees, hence the rounding.
    return tweenValue(
        circle, [&circle] { return static_cast<float>(circle.startAngle()); },
        [&circle](float angle) { circle.setStartAngle(static_cast<int>(std::lround(angle))); }, start, SWEEP_SECONDS);
}

Tween growIn(UIRoundedRect& rect, const RectangleShapeInfo& shape)
{
    const Sequence sequence =
        makeSequence(rect).append(tweenScale(rect.node().setScale(0), 1, GROW_SECONDS).ease(Ease::Linear));
    // A sharp rectangle is whole once it has grown.
    if (!shape.hasRoundedCorners())
        return sequence;

    // Drawing gave the rectangle its full radii, so they are reset to 0 for the growth; the
    // rounding step begins after 0.25 seconds and ends at 0.5.
    copyCorners(shape, 0, rect);
    // The shape is copied because the callback outlives this call; the rectangle is held by
    // reference and passed to the tween as its target.
    const auto roundCorners = [&rect, shape](float rounding) { copyCorners(shape, rounding, rect); };
    return sequence.append(tweenValue(
                               rect, [] { return 0.f; }, roundCorners, 1.f, ROUNDING_SECONDS)
                               .ease(Ease::Linear));
}

} // namespace bristlow
