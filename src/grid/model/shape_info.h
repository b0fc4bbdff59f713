// The shapes of picture blocks, as values. The same records describe what a rule looks for: the equalities take the
// block's shape first and the description second. Drawing never changes a record.
#pragma once

#include "engine/core/geometry.h"
#include "grid/model/or_any.h"

#include <variant>
#include <vector>

namespace bristlow {

enum class SHAPE_FORM_TYPE { ANY, DASHED_FILLED, DASHED_BORDERED, BORDERED_ONLY, FILLED_ONLY };

enum class ANIMATION_TYPE {
    NONE,
    CLOCKWISE_360,
    ANTICLOCKWISE_360,
    EXPANDING,
    CONTRACTING,
    BLINKING,
    LEFT_TO_RIGHT_MOVEMENT,
    RIGHT_TO_LEFT_MOVEMENT,
    TOP_TO_BOTTOM_MOVEMENT,
    BOTTOM_TO_TOP_MOVEMENT,
};

struct ShapeInfo {
    SHAPE_FORM_TYPE shapeForm = SHAPE_FORM_TYPE::ANY;
    /// Of the item's area.
    OrAny<int> percentageSize = 100;
    /// Anticlockwise.
    OrAny<float> zRotationInDegrees;
    /// Endless, once the shape has appeared. A description asks for each of its own, and allows others.
    std::vector<ANIMATION_TYPE> shapeAnimations;

    /// The size as drawn, from 0 to 1.
    float sizeFraction() const;
    /// The shape's centred place in its item.
    Anchors anchors() const;

    static bool isShapeInfoEqual(const ShapeInfo& testInfo, const ShapeInfo& matchInfo);
};

/// A disc, ring, arc or regular polygon. Percentage widths are fractions of a full-size shape's radius.
struct CircularShapeInfo : ShapeInfo {
    bool fill = false;
    float fixedBorderStrokeWidthCommon = 0;
    float percentageBorderStrokeWidthCommon = 0;
    /// A polygon's edges.
    OrAny<int> segments = 90;
    OrAny<int> startAngle = 0;
    OrAny<int> endAngle = 360;
    Vec2 normalizedCenter{0.5, 0.5};
    float startAngleBorderStrokeWidth = 0;
    float percentageStartAngleBorderStrokeWidth = 0;
    float endAngleBorderStrokeWidth = 0;
    float percentageEndAngleBorderStrokeWidth = 0;
    bool useMidwayStrokeWidth = false;
    float midwayBorderStrokeWidth = 0;
    float percentageMidwayBorderStrokeWidth = 0;
    float dashedCircleAngularDashLength = 10;
    int dashedCircleNumDashes = 18;
    /// Made as a PolygonShapeInfo; still known once it is stored among circles.
    bool isPolygon = false;

    OrAny<int> numEdges() const { return segments; }
    void setNumEdges(OrAny<int> edges) { segments = edges; }

    static CircularShapeInfo getFilledCircleTemplate();
    static CircularShapeInfo getBorderedCircleTemplate();
    static CircularShapeInfo getDashedCircleTemplate();
    /// Nothing for a form that cannot be drawn.
    static std::optional<CircularShapeInfo> getCircularShapeInfoTemplateForShapeForm(SHAPE_FORM_TYPE formType);
    /// Adds the arc to the base test; fill, widths, segments and dashes do not count.
    static bool isCircularShapeInfoEqual(const CircularShapeInfo& testInfo, const CircularShapeInfo& matchInfo);
};

/// Adds no field, so it loses nothing when stored as a CircularShapeInfo.
struct PolygonShapeInfo : CircularShapeInfo {
    PolygonShapeInfo() { isPolygon = true; }

    static PolygonShapeInfo getFilledPolygonShapeTemplate(OrAny<int> numEdges);
    static PolygonShapeInfo getBorderedPolygonShapeTemplate(OrAny<int> numEdges);
    // Kept by design: nothing in the game calls it.
    static PolygonShapeInfo getDashedPolygonShapeTemplate(OrAny<int> numEdges);
    /// Adds the number of edges to the circle's test.
    static bool isPolygonShapeInfoEqual(const CircularShapeInfo& testInfo, const CircularShapeInfo& matchInfo);
};

/// Percentage radii are fractions of the shape's own size, percentage stroke widths of a full-size shape's.
struct RectangleShapeInfo : ShapeInfo {
    OrAny<float> leftTopCornerFixedRadius = 0.f;
    OrAny<float> rightTopCornerFixedRadius = 0.f;
    OrAny<float> leftBottomCornerFixedRadius = 0.f;
    OrAny<float> rightBottomCornerFixedRadius = 0.f;
    OrAny<float> leftTopCornerPercentageWidthRadius = 0.f;
    OrAny<float> rightTopCornerPercentageWidthRadius = 0.f;
    OrAny<float> leftBottomCornerPercentageWidthRadius = 0.f;
    OrAny<float> rightBottomCornerPercentageWidthRadius = 0.f;
    OrAny<float> leftTopCornerPercentageHeightRadius = 0.f;
    OrAny<float> rightTopCornerPercentageHeightRadius = 0.f;
    OrAny<float> leftBottomCornerPercentageHeightRadius = 0.f;
    OrAny<float> rightBottomCornerPercentageHeightRadius = 0.f;
    OrAny<float> commonFixedRadius = 0.f;
    OrAny<float> commonPercentageWidthRadius = 0.f;
    OrAny<float> commonPercentageHeightRadius = 0.f;
    int commonPerformanceNumSegments = 15;
    int leftTopCornerPerformanceNumSegments = 0;
    int rightTopCornerPerformanceNumSegments = 0;
    int leftBottomCornerPerformanceNumSegments = 0;
    int rightBottomCornerPerformanceNumSegments = 0;
    OrAny<float> strokeWidthFixed = 0.f;
    OrAny<float> strokeWidthPercentageWidthRadius = 0.f;
    OrAny<float> strokeWidthPercentageHeightRadius = 0.f;

    /// Some radius is above 0.
    bool hasRoundedCorners() const;
    /// Rounds this many corners (at most four), chosen at random.
    void setRoundedCornersWithRoundedEdges(int roundedEdges);
    void setRoundedCornersWithMinimumRoundedEdges(int minRoundedEdges);

    static constexpr float getRoundedCornerPercentageWidthRadius() { return 0.4f; }
    static RectangleShapeInfo getFilledRectangleTemplate();
    static RectangleShapeInfo getBorderedWithoutFillRectangleTemplate();
    /// Adds every radius and stroke width to the base test.
    static bool isRectangleShapeInfoEqual(const RectangleShapeInfo& testInfo, const RectangleShapeInfo& matchInfo);
};

struct TriangleShapeInfo : ShapeInfo {
    bool pointLeft = false;
    bool pointRight = false;
    bool pointUp = false;
    bool pointDown = false;

    static TriangleShapeInfo getTriangleFilledTemplate();
    /// Adds the four directions, which have no wildcard, to the base test.
    // Kept by design: nothing in the game calls it.
    static bool isTriangleShapeInfoEqual(const TriangleShapeInfo& testInfo, const TriangleShapeInfo& matchInfo);
};

// One item of a block: shapes drawn on top of each other, the last in front.

struct ConcentricCircularShapeInfo {
    std::vector<CircularShapeInfo> concentricCirclesShapeInfo;
};

struct ConcentricRectangularShapeInfo {
    std::vector<RectangleShapeInfo> concentricRectangleShapeInfo;
};

struct ConcentricTriangleShapeInfo {
    std::vector<TriangleShapeInfo> concentricTriangleShapeInfo;
};

/// Half of a nested pattern. Left at its default it has no form, and draws nothing.
using PatternShape = std::variant<CircularShapeInfo, RectangleShapeInfo>;

/// The fields that both kinds share.
ShapeInfo& shapeInfoOf(PatternShape& shape);
const ShapeInfo& shapeInfoOf(const PatternShape& shape);

struct OuterInnerPolygonShapeInfo {
    PatternShape outerShapeInfo;
    PatternShape innerShapeInfo;
};

} // namespace bristlow
