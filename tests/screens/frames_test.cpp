/*
 * Builds a rounded and a double frame round the same box, 400 by 200 with its lower left corner at
 * the origin, and compares the screen rectangles of their parts with worked-out corners. A last
 * test builds the level panel by itself and looks at whether its count of aids is active.
 */
#include "economy/displays/power_ups_count.h"
#include "engine/scene/templates.h"
#include "grid/primitives/borders.h"
#include "grid/primitives/ui_circle.h"
#include "kit/kit.h"
#include "screens/frames/bordered_containers.h"
#include "screens/frames/level_selection_screen.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using FramesTest = GameTest;

void expectCovers(const Node& node, const Rect& expected)
{
    EXPECT_LT((node.screenRect().min - expected.min).length(), 0.01f);
    EXPECT_LT((node.screenRect().max - expected.max).length(), 0.01f);
}

TEST_F(FramesTest, AreEquallyThickAllRoundAWideContainer)
{
    const Anchors wide = kit::box(0, 1080, 400, 200);
    const auto& rounded = buildRoundedFrame(sceneRoot(), wide, palette::INK);
    const auto& doubled = buildDoubleFrame(sceneRoot(), wide, palette::INK, palette::GOLD);
    step();
    expectCovers(*rounded.topBorder, {{20, 196}, {380, 200}});
    // The lower half of the right side: 4 wide, and starting 20 up, where the corner's curve ends.
    expectCovers(*rounded.rightBottomBorder, {{396, 20}, {400, 100}});
    expectCovers(rounded.rightTopCurve->node(), {{360, 160}, {400, 200}});
    EXPECT_NEAR(rounded.leftTopCurve->fixedBorderStrokeWidthCommon(), 4, 0.01);
    // An inset of 5 on all four sides equals the outer border's stroke width.
    expectCovers(doubled.innerBorder->node(), {{5, 5}, {395, 195}});
    EXPECT_NEAR(doubled.outerBorder->borderStrokeWidth(), 5, 0.01);
}

TEST_F(FramesTest, TheLevelPanelHidesTheAidsFromANewcomer)
{
    const auto& panel = *instantiate(buildLevelSelectionPanel, sceneRoot()).get<LevelSelectionScreen>();
    EXPECT_FALSE(panel.powerUpsCount->powerUpsCountContainer->isActive());
}

} // namespace
} // namespace bristlow
