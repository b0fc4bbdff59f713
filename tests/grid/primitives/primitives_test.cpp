/*
 * Checks the drawn shapes by their triangles instead of by pixels. Each test adds a shape centred
 * on the origin, changes its settings, and then asks areaOf() how much is drawn or covers()
 * whether a point lies inside. Both go through trianglesOf(), which reads the mesh again on each
 * call, so a setter between two checks shows in the second. Since overlaps add to the area, an
 * exact total also proves that parts do not overlap. The last test runs the painter first and
 * reads alpha, to check the smoothed edges.
 */
#include "engine/draw/painter.h"
#include "grid/primitives/borders.h"
#include "grid/primitives/rounded_rect_script.h"
#include "grid/primitives/ui_bezier_curve.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "grid/primitives/ui_spiral.h"
#include "grid/primitives/ui_triangle.h"
#include "support/coverage.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

std::vector<std::array<Vertex, 3>> trianglesOf(Graphic& graphic)
{
    const Mesh& mesh = graphic.mesh();
    std::vector<std::array<Vertex, 3>> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        triangles.push_back(
            {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]], mesh.vertices[mesh.indices[i + 2]]});
    return triangles;
}

/// Overlaps count twice.
float areaOf(Graphic& graphic, Color color = WHITE_COLOR)
{
    float area = 0;
    // A triangle's colour is taken from its first vertex, which lets a fill and a stroke in one
    // mesh be measured apart.
    for (const auto& [a, b, c] : trianglesOf(graphic))
        if (a.color == color)
            area += std::abs(cross(b.position - a.position, c.position - a.position)) / 2;
    return area;
}

bool covers(Graphic& graphic, Vec2 point)
{
    for (const auto& corners : trianglesOf(graphic)) {
        const Vec2 a = corners[0].position - point, b = corners[1].position - point, c = corners[2].position - point;
        const auto sides = std::minmax({cross(a, b), cross(b, c), cross(c, a)});
        // The point is inside when no two cross products have opposite signs, whichever way the
        // triangle winds: a smallest of 0 with a largest of 5 passes, as does -3 with 0, but -3
        // with 5 fails. A point on an edge therefore counts, while a triangle with no area covers
        // nothing.
        if ((sides.first >= 0) == (sides.second > 0) && sides.first + sides.second != 0)
            return true;
    }
    return false;
}

class PrimitivesTest : public SceneTest {
protected:
    template <class Shape>
    Shape& add(Vec2 size = {100, 100})
    {
        return sceneRoot().addChild("Shape", {0.5, 0.5, 0.5, 0.5}).setSizeDelta(size).add<Shape>();
    }
};

TEST_F(PrimitivesTest, ACircleStartsAtTheLeftAndRunsAnticlockwise)
{
    // The radius of 50 comes from the width; the height of 20 does not limit it.
    auto& slice = add<UICircle2>({100, 20});
    slice.setEndAngle(90);
    EXPECT_NEAR(areaOf(slice), PI * 50 * 50 / 4, 1);
    EXPECT_TRUE(covers(slice, {-20, -30}));

    // A negative end angle sweeps the other way, above the start instead of below it.
    slice.setEndAngle(-90);
    EXPECT_TRUE(covers(slice, {-20, 30}));
}

TEST_F(PrimitivesTest, ARingTapersFromItsStartByItsMiddleToItsEnd)
{
    auto& ring = add<UICircle2>();
    ring.setFill(false);
    ring.setFixedBorderStrokeWidthCommon(2);
    ring.setPercentageStartAngleBorderStrokeWidth(0.4f);
    // The start is 0.4 of the radius, 20 wide, and the end is 2. Just below the left point the
    // ring has begun, so 18 deep is covered; just above it the ring is ending, so 4 deep is not.
    EXPECT_TRUE(covers(ring, {-32, -1}));
    EXPECT_FALSE(covers(ring, {-46, 1}));
    // Halfway round, the width is the mean of 20 and 2, which is 11, so the inner edge lies at 39,
    // between these two points.
    EXPECT_TRUE(covers(ring, {40, 0.3f}));
    EXPECT_FALSE(covers(ring, {38, 0.3f}));

    ring.useMidwayStrokeWidth = true;
    ring.setMidwayBorderStrokeWidth(30);
    // With a midway width of 30 the inner edge moves in to 20, just short of this point.
    EXPECT_TRUE(covers(ring, {21, 0.1f}));
}

TEST_F(PrimitivesTest, AnOpenDashedArcEndsWithADashAndAFullRingWithAGap)
{
    auto& ring = add<UIDashedCircle>();
    ring.setFixedBorderStrokeWidthCommon(10);
    ring.setAngularDashLength(10);
    ring.setNumDashes(9);
    // Nine dashes of 10 degrees fill 90 of the 360, a quarter of the ring.
    EXPECT_NEAR(areaOf(ring), PI * (50 * 50 - 40 * 40) / 4, 1);
    EXPECT_FALSE(covers(ring, {-45, 1}));

    ring.setEndAngle(180);
    // The arc runs through the bottom and reaches the right side from below, so this point lies
    // just before its end.
    EXPECT_TRUE(covers(ring, {45, -1}));

    ring.setNumDashes(1);
    EXPECT_TRUE(covers(ring, {-45, -1}));
}

TEST_F(PrimitivesTest, ASpiralReachesTheEdgeAtItsLastQuarterTurnAndTapers)
{
    auto& spiral = add<UISpiral>({100, 200});
    spiral.setEndAngle(450);
    spiral.setPercentageBorderStrokeWidth(0.2f);
    EXPECT_TRUE(covers(spiral, {1, 98}));
    // The stroke is 10 wide here, 0.2 of half the node's width, so the band stops short of 88.
    EXPECT_FALSE(covers(spiral, {1, 88}));

    spiral.setTaperAtStart(true);
    EXPECT_TRUE(covers(spiral, {1, 91}));
    EXPECT_FALSE(covers(spiral, {71, 0.5f}));

    spiral.setTaperAtStart(false);
    spiral.setTaperAtEnd(true);
    EXPECT_FALSE(covers(spiral, {1, 98}));

    spiral.setPercentageBorderStrokeWidth(3);
    // The width is held at 50, half the node's width, however large the fraction. The start taper
    // was switched off above, so it plays no part in this value.
    EXPECT_EQ(spiral.calculatedStartStrokeWidth(), 50);
}

TEST_F(PrimitivesTest, EachCornerOfARoundedRectMayHaveItsOwnRadius)
{
    auto& rect = add<UIRoundedRect>();
    rect.setCommonPercentageHeightRadius(0);
    rect.setCorner(Corner::RIGHT_BOTTOM, {.fixedRadius = 5, .percentageWidthRadius = 0.4f});
    // The share of the width, 40, wins over the fixed radius of 5. With a radius of 5 the point
    // below would still be covered.
    EXPECT_NEAR(areaOf(rect), 100 * 100 - 40 * 40 * (1 - PI / 4), 1);
    EXPECT_FALSE(covers(rect, {45, -44}));
}

TEST_F(PrimitivesTest, FillAndStrokeShareARoundedRectWithoutOverlap)
{
    for (const float radius : {0.f, 2.f, 20.f}) {
        auto& rect = add<UIRoundedRect>();
        rect.setCommonPercentageHeightRadius(radius / 100);
        rect.setStrokeWidthFixed(4);
        rect.setStrokeColor(BLACK_COLOR);
        // The inner corner shrinks by the stroke and cannot go below sharp: radius 20 leaves 16,
        // while 2 leaves 0. Four round corners together remove the radius squared times 4 - PI.
        const float innerRadius = std::max(radius - 4, 0.f);
        EXPECT_NEAR(areaOf(rect), 92 * 92 - innerRadius * innerRadius * (4 - PI), 1) << radius;
        EXPECT_NEAR(areaOf(rect) + areaOf(rect, BLACK_COLOR), 100 * 100 - radius * radius * (4 - PI), 1) << radius;
    }
}

TEST_F(PrimitivesTest, ThePlainRoundedRectRedrawsOnlyForAWholeUnit)
{
    auto& rect = add<RoundedRectScript>({100.2f, 10});
    rect.percentageHeightRadius = 0;
    EXPECT_NEAR(areaOf(rect), 1002, 0.1);
    rect.node().setSizeDelta({100.9f, 10});
    EXPECT_NEAR(areaOf(rect), 1002, 0.1);
    // What counts is the whole part of the size, not the distance moved: 100.2 to 100.9 stays at
    // 100, while 101.1 is redrawn although it is only 0.9 from the size last drawn.
    rect.node().setSizeDelta({101.1f, 10});
    EXPECT_NEAR(areaOf(rect), 1011, 0.1);
}

TEST_F(PrimitivesTest, ACurveBandGoesAsFarAsItsShorterCurve)
{
    auto& band = add<UIBezierCurve>();
    band.setTopCurveControlPoints({{-0.5, 0}, {0, 0.6f}, {0.5, 0}});
    EXPECT_EQ(areaOf(band), 0);

    // The control point at 0.6 lifts the curve to 0.3 of the height, 30 units, and the area under
    // such an arch is two thirds of its box.
    band.setBottomCurveControlPoints({{-0.5, 0}, {0.5, 0}});
    EXPECT_NEAR(areaOf(band), 100 * 30 * 2 / 3.f, 1);

    // The lower curve now stops at the middle, so the band is cut there and keeps half its area.
    band.setBottomCurveControlPoints({{-0.5, 0}, {0, 0}});
    EXPECT_NEAR(areaOf(band), 100 * 30 / 3.f, 20);
}

TEST_F(PrimitivesTest, ATrianglePointsWhereItIsTold)
{
    auto& triangle = add<UITriangle>();
    triangle.pointUp = false;
    triangle.pointRight = true;
    // A triangle pointing left would give the opposite answer at both points.
    EXPECT_TRUE(covers(triangle, {-48, 45}));
    EXPECT_FALSE(covers(triangle, {48, -45}));
}

TEST_F(PrimitivesTest, AFramesSidesDoNotOverlap)
{
    auto& frame = add<BorderDrawScript>();
    frame.setBorderStrokeWidth(10);
    // If the sides shared their corners, the four 10 by 10 squares would count twice and give 4000
    // instead of 3600.
    EXPECT_NEAR(areaOf(frame), 100 * 100 - 80 * 80, 0.1);
}

TEST_F(PrimitivesTest, ADashedLineBeginsAndEndsAsAsked)
{
    struct Case {
        bool repeatable, spaceEndingBoth, dashFirst, dashLast;
        float dashes;
    };
    // The last number is the line's length in dash widths, with a gap being half a dash. Four
    // dashes have 3 gaps between them for 5.5, 5 gaps with a space at both ends for 6.5, and 4
    // gaps when repeatable for 6. The third case sets both flags, and repeatable wins.
    for (const Case& line : {Case{false, false, true, true, 5.5}, Case{false, true, false, false, 6.5},
                             Case{true, true, true, false, 6}}) {
        auto& border = add<DrawStrokedBorder>({100, 10});
        border.numDashes = 4;
        border.isRepeatable = line.repeatable;
        border.spaceEndingBoth = line.spaceEndingBoth;
        EXPECT_NEAR(areaOf(border), 4 * 1000 / line.dashes, 0.1);
        EXPECT_EQ(covers(border, {-49, 1}), line.dashFirst);
        EXPECT_EQ(covers(border, {49, 1}), line.dashLast);
    }
}

TEST_F(PrimitivesTest, SenselessSettingsDrawWhatCanBeDrawnOrNothing)
{
    auto& circle = add<UICircle2>();
    circle.setSegments(0);
    EXPECT_EQ(areaOf(circle), 0);

    auto& spiral = add<UISpiral>();
    spiral.setDegreeIncrements(0);
    EXPECT_EQ(areaOf(spiral), 0);
    // A valid step is put back first, so that the short end angle alone accounts for the empty
    // result.
    spiral.setDegreeIncrements(1);
    spiral.setEndAngle(45);
    EXPECT_EQ(areaOf(spiral), 0);

    auto& rounded = add<UIRoundedRect>();
    rounded.setCommonPerformanceNumSegments(0);
    auto& plain = add<RoundedRectScript>();
    plain.angleIncrement = 0;
    // Without segments each corner is cut straight across, which takes four triangles of 50.
    EXPECT_NEAR(areaOf(rounded), 100 * 100 - 200, 0.1);
    EXPECT_NEAR(areaOf(plain), 100 * 100 - 200, 0.1);

    auto& line = add<DrawStrokedBorder>();
    line.numDashes = 1;
    line.spacePercentageWidthAsComparedToDashWidth = 0;
    EXPECT_NEAR(areaOf(line), 100 * 100, 0.1);
}

// Smoothed, two shapes that meet each fade out where the other starts, which would let the ground show between them.
TEST_F(PrimitivesTest, SmoothedStrokesMeetTheirFillsAndFramesTheirCornersWithoutASeam)
{
    auto& stroked = add<UIRoundedRect>();
    stroked.setCommonPercentageHeightRadius(0);
    stroked.setStrokeWidthFixed(10);
    stroked.setStrokeColor(BLACK_COLOR);
    auto& frame = add<BorderDrawScript>();
    frame.setBorderStrokeWidth(10);
    Painter painter;
    painter.paint(sceneRoot(), 0.5);

    constexpr float SOLID = 0.999;
    // The first two points lie exactly where the stroke of 10 meets the fill, at 50 - 10 = 40.
    for (const Vec2 point : {Vec2{40, 0}, Vec2{0, -40}, Vec2{45, 20}})
        EXPECT_GT(alphaAt(stroked.mesh(), point), SOLID) << point.x << ", " << point.y;
    // The first three points lie on the lines where two sides of the frame may join near a corner.
    for (const Vec2 point : {Vec2{45, 40}, Vec2{40, 45}, Vec2{-45, -40}, Vec2{45, 0}})
        EXPECT_GT(alphaAt(frame.mesh(), point), SOLID) << point.x << ", " << point.y;
    // The outer edge must still fade, which shows that smoothing is on and the solid joins are not
    // merely unsmoothed.
    EXPECT_NEAR(alphaAt(frame.mesh(), {50, 0}), 0.5, 0.01);
    EXPECT_FLOAT_EQ(alphaAt(frame.mesh(), {0, 0}), 0);
}

} // namespace
} // namespace bristlow
