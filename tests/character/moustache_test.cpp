/*
 * Checks how a growth percentage becomes a moustache shape, and where the finished moustache lies
 * on the canvas. The first two tests feed tables of inputs to plain calculations. The last one
 * runs the animation on the fixture's character and compares nodes once it has ended.
 */
#include "character_test.h"
#include "grid/primitives/ui_bezier_curve.h"
#include "grid/primitives/ui_spiral.h"

namespace bristlow {
namespace {

TEST(MoustacheGrowth, EachPhaseEndsOnItsOwnShape)
{
    using enum MOUSTACHE_PHASE;
    // A phase includes its upper bound: 17 is still PHASE1 and 17.001 is PHASE2, both with the tip
    // at (0.6, 0.05), so the shape does not jump. Halfway through PHASE1, 8.5 gives the midpoint
    // of (0.15, -0.05) and (0.6, 0.05), which is (0.375, 0).
    const struct {
        float percentage;
        MOUSTACHE_PHASE phase;
        Vec2 tip;
    } cases[] = {{-5, INITIAL, {0.15, -0.05}},  {8.5, PHASE1, {0.375, 0}}, {17, PHASE1, {0.6, 0.05}},
                 {17.001, PHASE2, {0.6, 0.05}}, {29, PHASE2, {0.8, -0.5}}, {40, PHASE3, {1, -0.5}},
                 {40.1, SPIRAL, {1, -0.5}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.percentage);
        const MoustacheStage stage = getPhaseAndPercentageDrawBasedOnOverallDrawPercentage(each.percentage);
        EXPECT_EQ(stage.phase, each.phase);
        EXPECT_THAT(moustacheBandAt(stage).topCurveControlPoints.back(), isNear(each.tip));
        EXPECT_THAT(moustacheBandAt(stage).bottomCurveControlPoints.back(), isNear(each.tip));
    }
}

TEST(MoustacheGrowth, TheCurlThickensFirstAndWindsEverFaster)
{
    // The start width has reached its full 0.12 by 0.75, while the end width grows evenly up to
    // the last moment: 0.04 * 0.75 = 0.03.
    const std::pair<float, MoustacheCurl> cases[] = {{0, {1710, 0, 0}},
                                                     {0.01, {1700, 0.0232, 0.0004}},
                                                     {0.75, {798, 0.12, 0.03}},
                                                     {0.99, {0, 0.12, 0.0396}},
                                                     {1, {0, 0.12, 0.04}}};
    for (const auto& [fraction, expected] : cases) {
        const MoustacheCurl curl = MoustacheCurlStyle{}.at(fraction);
        EXPECT_EQ(curl.startAngle, expected.startAngle) << fraction;
        EXPECT_NEAR(curl.startStrokeWidth, expected.startStrokeWidth, 0.0001) << fraction;
        EXPECT_NEAR(curl.endStrokeWidth, expected.endStrokeWidth, 0.0001) << fraction;
    }
}

using MoustacheTest = CharacterTest;

TEST_F(MoustacheTest, GrowsIntoMirroredCurlsThatMeetTheBands)
{
    MoustacheDrawAnimation& moustache = *character.moustache;
    // Equal angles leave the curl without any length before the animation.
    EXPECT_EQ(moustache.spiralLeft->startAngle(), moustache.spiralLeft->endAngle());
    moustache.startAnimation(1);
    run(1.2f);
    EXPECT_EQ(moustache.spiralLeft->startAngle(), moustache.curlStyle.spiralStartAngle);

    const Vec2 left = moustache.spiralLeft->node().screenRect().center();
    EXPECT_THAT(moustache.spiralRight->node().screenRect().center(), isNear({CANVAS_SIZE.x - left.x, left.y}, 0.01f));

    const Node& band = moustache.drawScriptRight->node();
    const Node& curl = moustache.spiralRight->node();
    // Control points are fractions of the node's size, so they are scaled before being taken to
    // canvas coordinates.
    const Vec2 bandTop = band.toCanvas().apply(moustache.drawScriptRight->topCurveControlPoints().back() * band.size());
    const Vec2 curlInside =
        curl.toCanvas().apply({0, curl.rect().min.y + moustache.spiralRight->calculatedStartStrokeWidth()});
    EXPECT_THAT(curlInside, isNear(bandTop, 3.5f));
}

} // namespace
} // namespace bristlow
