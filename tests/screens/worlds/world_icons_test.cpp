/*
 * Plays each world icon from its prefab for set stretches of time and reads its public parts to
 * see where the loop stands. Most tests go through play(), which creates the icon under the scene
 * root and starts its animation at once, so time counts from that call. The sampling times are
 * tied to each icon's loop length, and changing an animation's timing means changing them too.
 */
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "foundation/resources/prefab_paths.h"
#include "generation/worlds/world_ids.h"
#include "grid/primitives/ui_circle.h"
#include "screens/worlds/icons/nesting_world_icon.h"
#include "screens/worlds/icons/picture_icons.h"
#include "screens/worlds/icons/text_icons.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow {
namespace {

class WorldIconsTest : public GameTest {
protected:
    template <class Icon>
    static Icon& play(std::string_view path)
    {
        // The reference returned belongs to the scene, so it is good only until the icon's node is
        // destroyed.
        const Node& root = instantiate(path, sceneRoot());
        runIconAnimationIn(root);
        return *root.get<Icon>();
    }
};

TEST_F(WorldIconsTest, TheCalculatorFillsItsDisplayThenClearsItAndReshufflesOnEveryLoop)
{
    const auto& icon = play<BasicWorldIcon>(PrefabPaths::BASIC_WORLD_ICON_PREFAB);
    // One loop takes 2.5 seconds: the display is read when full at 2 seconds and again, empty,
    // half a second later.
    for (int loop = 0; loop < 3; ++loop) {
        run(2);
        EXPECT_THAT(icon.calcDisplayTextGUI->text(), testing::MatchesRegex("[1-9]{4,8}"));
        run(0.5f);
        EXPECT_EQ(icon.calcDisplayTextGUI->text(), "");
        // A set drops duplicates, so equal sizes mean that no two keys show the same digit after
        // the shuffle.
        std::set<std::string> digits;
        for (const auto& key : icon.numberButtontextGUIs)
            digits.insert(key->text());
        EXPECT_EQ(digits.size(), icon.numberButtontextGUIs.size());
    }
}

TEST_F(WorldIconsTest, LettersAndDigitsComeRoundAgain)
{
    // Both icons run side by side on the same clock, so the wait for the letters starts 5.25
    // seconds into their animation.
    const auto& digits = play<Numbers_I_WorldIcon>(PrefabPaths::NUMBERS_I_WORLD_ICON_PREFAB);
    const auto& letters = play<AlphabetWorldIcon>(PrefabPaths::ALPHABET_I_WORLD_ICON_PREFAB);
    run(5.25f);
    EXPECT_EQ(digits.secondaryTextGUI->text() + digits.primaryTextGUI->text(), "90");
    ASSERT_TRUE(runUntil([&] { return letters.currentVisibleTextGUI->text() == "Z"; }, 9));
    // With Z on show, the hidden label already holds the A that follows, which proves the
    // wrap-around.
    EXPECT_EQ(letters.currentHiddenTextGUI->text(), "A");
}

TEST_F(WorldIconsTest, ShapesTradeEdgesHalfwayThroughEachLoop)
{
    const auto& icon = play<ShapesWorldIcon>(PrefabPaths::SHAPES_WORLD_ICON_PREFAB);
    for (const int outerEdges : {4, 10, 4, 10}) {
        run(2.5f);
        EXPECT_EQ(icon.outerShape->segments(), outerEdges);
        // The two shapes always share 14 edges: when the outer one has 4, the inner has 10, and
        // the other way round.
        EXPECT_EQ(icon.innerShape->segments(), 14 - outerEdges);
    }
}

TEST_F(WorldIconsTest, TheBoxShowsOneCellAtATimeAllTheWayRound)
{
    const auto& icon = play<NumberLetterBoxWorldIcon>(PrefabPaths::NUM_LET_BOX_WORLD_ICON_PREFAB);
    // The quarter second moves every sample off the 1.5 second boundaries between turns.
    run(0.25f);
    // Nine turns go round the four cells twice and return to the first, as turn 8 gives 8 % 4 = 0.
    for (std::size_t turn = 0; turn < 9; ++turn) {
        for (std::size_t index = 0; index < icon.cells.size(); ++index) {
            const Vec2 scale = icon.cells[index].outer->scale();
            // The product is 0 when either axis is flattened, so a cell folded in either direction
            // counts as hidden.
            EXPECT_EQ(scale.x * scale.y, index == turn % 4 ? 1 : 0) << "turn " << turn << ", cell " << index;
        }
        run(1.5f);
    }
}

TEST_F(WorldIconsTest, TheMovingDotsKeepTheirSizeAndComeHome)
{
    const Node& dot = *play<MovingWorldIcon>(PrefabPaths::MOVING_WORLD_ICON_PREFAB).dots.front();
    // Taken before any time has run, so this is the resting place.
    const Rect rest = dot.screenRect();
    run(2.95f);
    EXPECT_NEAR(dot.size().x, rest.width(), 0.01);
    // The far end mirrors the start across the canvas: a dot resting 300 from one edge must arrive
    // 300 from the other.
    EXPECT_NEAR(dot.screenRect().center().y, CANVAS_SIZE.y - rest.center().y, 1);
    run(3);
    EXPECT_NEAR(dot.screenRect().center().y, rest.center().y, 1);
}

TEST_F(WorldIconsTest, TheMovingIconRunsFromItsTemplateLayoutWhereverItsPartsWereLeft)
{
    // Created by hand and not through play(), because the parts have to be displaced before the
    // animation starts.
    const Node& root = instantiate(PrefabPaths::MOVING_WORLD_ICON_PREFAB, sceneRoot());
    const MovingWorldIcon& icon = *root.get<MovingWorldIcon>();
    Node& dot = *icon.dots.front();
    Node& circle = *icon.innerCircles.front();
    const Rect rest = dot.screenRect();
    const float restTurn = circle.rotation();
    dot.setAnchors(dot.anchors().shifted({0, -0.3f}));
    circle.setRotation(restTurn + 90);

    runIconAnimationIn(root);
    // No time has passed yet, so starting the animation must itself put the parts back.
    EXPECT_NEAR(dot.screenRect().center().y, rest.center().y, 1);
    EXPECT_NEAR(circle.rotation(), restTurn, 0.01);
    run(2.95f);
    EXPECT_NEAR(dot.screenRect().center().y, CANVAS_SIZE.y - rest.center().y, 1);
}

TEST_F(WorldIconsTest, TheMarathonKeepsTheBasicWorldAndNeverShowsAWorldTwice)
{
    const auto& icon = play<MarathonWorldIcon>(PrefabPaths::MARATHON_WORLD_ICON_PREFAB);
    step();
    for (int round = 0; round < 20; ++round) {
        const auto ids = icon.currentWorldIds();
        EXPECT_EQ(ids.front(), BASIC_WORLD_ID);
        // A world shown twice would shrink the set below three.
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
        // The ids were copied above, so the wait ends at the first change and fails if none comes
        // within 6.1 seconds.
        ASSERT_TRUE(runUntil([&] { return icon.currentWorldIds() != ids; }, 6.1f));
    }
    icon.node().destroy();
    step(2);
    // Tweens must end with the icon they move, or they would go on working on destroyed nodes.
    EXPECT_EQ(liveTweens(), 0);
}

} // namespace
} // namespace bristlow
