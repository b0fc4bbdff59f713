/*
 * Makes ready-to-use shapes, works out how much of its cell a shape takes, and compares shapes
 * with a rule's description. The comparisons build on one another: circle, rectangle and triangle
 * start from the common check, and polygon from the circle's. In each, the first argument is the
 * shape at hand and the second the description. The rectangle's many measures are listed once as
 * pointers to members, so that its tests can loop over them.
 */
#include "grid/model/shape_info.h"

#include "engine/core/random.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

constexpr float THIN_STROKE = 0.1f;
// Used by the bordered polygon only; the dashed one takes its stroke from the dashed circle.
constexpr float POLYGON_STROKE = 0.15f;

using Rectangle = RectangleShapeInfo;

// The corners that random rounding draws from. Only the radii relative to the width take part.
constexpr std::array CORNERS_CLOCKWISE{
    &Rectangle::leftTopCornerPercentageWidthRadius,
    &Rectangle::rightTopCornerPercentageWidthRadius,
    &Rectangle::rightBottomCornerPercentageWidthRadius,
    &Rectangle::leftBottomCornerPercentageWidthRadius,
};
constexpr int CORNER_COUNT = CORNERS_CLOCKWISE.size();

// Both the test for rounded corners and the comparison run over this list, so a radius left out of
// it would be ignored by both.
constexpr std::array RECTANGLE_RADII{
    &Rectangle::leftTopCornerFixedRadius,
    &Rectangle::rightTopCornerFixedRadius,
    &Rectangle::leftBottomCornerFixedRadius,
    &Rectangle::rightBottomCornerFixedRadius,
    &Rectangle::leftTopCornerPercentageWidthRadius,
    &Rectangle::rightTopCornerPercentageWidthRadius,
    &Rectangle::leftBottomCornerPercentageWidthRadius,
    &Rectangle::rightBottomCornerPercentageWidthRadius,
    &Rectangle::leftTopCornerPercentageHeightRadius,
    &Rectangle::rightTopCornerPercentageHeightRadius,
    &Rectangle::leftBottomCornerPercentageHeightRadius,
    &Rectangle::rightBottomCornerPercentageHeightRadius,
    &Rectangle::commonFixedRadius,
    &Rectangle::commonPercentageWidthRadius,
    &Rectangle::commonPercentageHeightRadius,
};

constexpr std::array RECTANGLE_STROKES{
    &Rectangle::strokeWidthFixed,
    &Rectangle::strokeWidthPercentageWidthRadius,
    &Rectangle::strokeWidthPercentageHeightRadius,
};

// The same stroke goes to both ends of the outline, which keeps its width even all the way round.
CircularShapeInfo circle(SHAPE_FORM_TYPE form, float strokeWidth)
{
    CircularShapeInfo shape;
    shape.shapeForm = form;
    shape.fill = form == SHAPE_FORM_TYPE::FILLED_ONLY;
    shape.percentageStartAngleBorderStrokeWidth = strokeWidth;
    shape.percentageEndAngleBorderStrokeWidth = strokeWidth;
    return shape;
}

// Takes a circle's look and gives it edges. An unset edge count is passed on as it is.
PolygonShapeInfo polygon(const CircularShapeInfo& look, OrAny<int> numEdges)
{
    PolygonShapeInfo shape;
    // Assigns just the circular part of the polygon. It comes first so that it cannot overwrite
    // what the next lines set.
    static_cast<CircularShapeInfo&>(shape) = look;
    shape.isPolygon = true;
    shape.setNumEdges(numEdges);
    return shape;
}

} // namespace

float ShapeInfo::sizeFraction() const
{
    // Unset counts as 0 and the rest is held to 0 to 100, so 60 gives 0.6 and 130 gives 1.
    return std::clamp(percentageSize.value_or(0), 0, 100) / 100.f;
}

Anchors ShapeInfo::anchors() const
{
    // Half of the free space goes on each side, which centres the shape: a size of 60 leaves
    // margins of 0.2 and spans 0.2 to 0.8. A size of 0 shrinks it to the centre point.
    const float margin = (1 - sizeFraction()) / 2;
    return {margin, margin, 1 - margin, 1 - margin};
}

bool ShapeInfo::isShapeInfoEqual(const ShapeInfo& testInfo, const ShapeInfo& matchInfo)
{
    const auto isRun = [&](ANIMATION_TYPE animation) {
        return std::ranges::count(testInfo.shapeAnimations, animation) > 0;
    };
    // The description's animations must all be among the shape's, in any order, and the shape may
    // have more. An empty list therefore accepts every shape, while swapping the two arguments can
    // change the answer.
    return (matchInfo.shapeForm == SHAPE_FORM_TYPE::ANY || matchInfo.shapeForm == testInfo.shapeForm) &&
           statusTest(matchInfo.percentageSize, testInfo.percentageSize) &&
           statusTest(matchInfo.zRotationInDegrees, testInfo.zRotationInDegrees) &&
           std::ranges::all_of(matchInfo.shapeAnimations, isRun);
}

CircularShapeInfo CircularShapeInfo::getFilledCircleTemplate()
{
    return circle(SHAPE_FORM_TYPE::FILLED_ONLY, 0);
}

CircularShapeInfo CircularShapeInfo::getBorderedCircleTemplate()
{
    return circle(SHAPE_FORM_TYPE::BORDERED_ONLY, THIN_STROKE);
}

CircularShapeInfo CircularShapeInfo::getDashedCircleTemplate()
{
    return circle(SHAPE_FORM_TYPE::DASHED_BORDERED, THIN_STROKE);
}

std::optional<CircularShapeInfo> CircularShapeInfo::getCircularShapeInfoTemplateForShapeForm(SHAPE_FORM_TYPE formType)
{
    switch (formType) {
    case SHAPE_FORM_TYPE::FILLED_ONLY: return getFilledCircleTemplate();
    case SHAPE_FORM_TYPE::BORDERED_ONLY: return getBorderedCircleTemplate();
    case SHAPE_FORM_TYPE::DASHED_BORDERED: return getDashedCircleTemplate();
    // Forms without a circle template, such as ANY, give no shape, so callers must check before
    // they use the result.
    default: return std::nullopt;
    }
}

bool CircularShapeInfo::isCircularShapeInfoEqual(const CircularShapeInfo& testInfo, const CircularShapeInfo& matchInfo)
{
    return isShapeInfoEqual(testInfo, matchInfo) && statusTest(matchInfo.startAngle, testInfo.startAngle) &&
           statusTest(matchInfo.endAngle, testInfo.endAngle);
}

PolygonShapeInfo PolygonShapeInfo::getFilledPolygonShapeTemplate(OrAny<int> numEdges)
{
    return polygon(getFilledCircleTemplate(), numEdges);
}

PolygonShapeInfo PolygonShapeInfo::getBorderedPolygonShapeTemplate(OrAny<int> numEdges)
{
    // Built from circle() directly because the bordered circle template would bring the thinner
    // stroke.
    return polygon(circle(SHAPE_FORM_TYPE::BORDERED_ONLY, POLYGON_STROKE), numEdges);
}

PolygonShapeInfo PolygonShapeInfo::getDashedPolygonShapeTemplate(OrAny<int> numEdges)
{
    return polygon(getDashedCircleTemplate(), numEdges);
}

// Takes the circular base type, so plain circles can be passed too. A description without segments
// accepts any number of them.
bool PolygonShapeInfo::isPolygonShapeInfoEqual(const CircularShapeInfo& testInfo, const CircularShapeInfo& matchInfo)
{
    return isCircularShapeInfoEqual(testInfo, matchInfo) && statusTest(matchInfo.segments, testInfo.segments);
}

bool RectangleShapeInfo::hasRoundedCorners() const
{
    // One positive radius of any kind is enough; unset and zero radii both count as sharp.
    return std::ranges::any_of(RECTANGLE_RADII, [this](auto radius) { return (this->*radius).value_or(0) > 0; });
}

void RectangleShapeInfo::setRoundedCornersWithRoundedEdges(int roundedEdges)
{
    // One draw per rounded corner, from the corners still sharp.
    std::vector<OrAny<float> Rectangle::*> sharp(CORNERS_CLOCKWISE.begin(), CORNERS_CLOCKWISE.end());
    // More than four rounds all four corners, and zero or less rounds none.
    for (int i = 0; i < roundedEdges && !sharp.empty(); ++i) {
        // Drawn afresh on each pass, because the erase below shortens the list and invalidates the
        // iterator. The choice is among 4 corners, then 3, then 2.
        const auto corner = sharp.begin() + Random::range(0, static_cast<int>(sharp.size()));
        // The iterator yields a pointer to member, which is then applied to this rectangle.
        this->** corner = getRoundedCornerPercentageWidthRadius();
        sharp.erase(corner);
    }
}

void RectangleShapeInfo::setRoundedCornersWithMinimumRoundedEdges(int minRoundedEdges)
{
    // The upper bound is exclusive, hence the + 1: a minimum of 2 gives 2, 3 or 4 rounded corners.
    setRoundedCornersWithRoundedEdges(Random::range(minRoundedEdges, CORNER_COUNT + 1));
}

RectangleShapeInfo RectangleShapeInfo::getFilledRectangleTemplate()
{
    RectangleShapeInfo shape;
    shape.shapeForm = SHAPE_FORM_TYPE::FILLED_ONLY;
    return shape;
}

RectangleShapeInfo RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate()
{
    RectangleShapeInfo shape;
    shape.shapeForm = SHAPE_FORM_TYPE::BORDERED_ONLY;
    // Only the stroke relative to the width is set; the fixed and height-based ones keep their
    // defaults.
    shape.strokeWidthPercentageWidthRadius = THIN_STROKE;
    return shape;
}

bool RectangleShapeInfo::isRectangleShapeInfoEqual(const RectangleShapeInfo& testInfo,
                                                   const RectangleShapeInfo& matchInfo)
{
    // A radius or stroke that the description leaves unset is not compared.
    const auto agrees = [&](auto measure) { return statusTest(matchInfo.*measure, testInfo.*measure); };
    return isShapeInfoEqual(testInfo, matchInfo) && std::ranges::all_of(RECTANGLE_RADII, agrees) &&
           std::ranges::all_of(RECTANGLE_STROKES, agrees);
}

TriangleShapeInfo TriangleShapeInfo::getTriangleFilledTemplate()
{
    TriangleShapeInfo shape;
    shape.shapeForm = SHAPE_FORM_TYPE::FILLED_ONLY;
    return shape;
}

// The directions are compared for equality, without the unset-accepts-any rule. A description must
// therefore state all four just as the shape has them.
bool TriangleShapeInfo::isTriangleShapeInfoEqual(const TriangleShapeInfo& testInfo, const TriangleShapeInfo& matchInfo)
{
    return isShapeInfoEqual(testInfo, matchInfo) && testInfo.pointUp == matchInfo.pointUp &&
           testInfo.pointDown == matchInfo.pointDown && testInfo.pointLeft == matchInfo.pointLeft &&
           testInfo.pointRight == matchInfo.pointRight;
}

// Gives access to the common part of whichever shape the variant holds. The reference is good only
// while the variant keeps that same shape.
ShapeInfo& shapeInfoOf(PatternShape& shape)
{
    // The lambda's return type has to be spelled out, since a deduced one would drop the reference
    // and return a copy.
    return std::visit([](ShapeInfo& info) -> ShapeInfo& { return info; }, shape);
}

const ShapeInfo& shapeInfoOf(const PatternShape& shape)
{
    return std::visit([](const ShapeInfo& info) -> const ShapeInfo& { return info; }, shape);
}

} // namespace bristlow
