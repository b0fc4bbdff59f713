/*
 * Builds single displays under the scene root and checks when they appear and what they read.
 * Several of them depend on how many launches or games went before, so the tests use restart() and
 * whole games to get there. show() builds a display, lets one frame pass and hands back its
 * component for the test to drive.
 */
#include "economy/displays/boost_icon_launching_animation.h"
#include "economy/displays/currency_count_container_animation.h"
#include "economy/displays/power_ups_count.h"
#include "economy/economy_test.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplaysTest : public EconomyTest {
protected:
    // Takes a builder that returns its component by reference.
    template <class Build>
    auto& show(Build build)
    {
        decltype(&build(sceneRoot())) component = nullptr;
        // The scene wants a node while the test wants the component, so the inner function keeps
        // the component's address on its way to returning the node.
        instantiate([&](Node& parent) -> Node& { return (component = &build(parent))->node(); }, sceneRoot());
        step();
        return *component;
    }
};

TEST_F(DisplaysTest, TheDiamondCountEntersOnceFromTheSecondLaunchOn)
{
    // The explicit reference matters: a plain lambda would return the component by value.
    const auto pill = [](Node & parent) -> auto&
    {
        return buildDiamondPill(parent, parent);
    };
    earn(5);
    EXPECT_FALSE(show(pill).runCurrencyCountAnimation());
    EXPECT_THAT(visibleTexts(), IsEmpty());

    restart();
    auto& counter = show(pill);
    // Completing the entrance skips its running time. The next call must then refuse, as the count
    // enters once per launch.
    counter.runCurrencyCountAnimation().complete();
    EXPECT_FALSE(counter.runCurrencyCountAnimation());
    EXPECT_NEAR(counter.currencyCountContainer->screenRect().min.x, 25, 0.01);
    earn(2);
    step();
    EXPECT_THAT(visibleTexts(), ElementsAre("7"));
}

TEST_F(DisplaysTest, ADiamondCountWithoutItsCounterStaysOutOfTheWay)
{
    earn(5);
    restart();
    auto& counter = show([](Node & parent) -> auto& {
        auto& animation = buildDiamondPill(parent, parent);
        // An empty handle stands for a display whose counter was not assigned. The animation must
        // refuse to run, and changing the parent must simply return.
        animation.currencyCountContainer = {};
        return animation;
    });
    EXPECT_FALSE(counter.runCurrencyCountAnimation());
    counter.changeParentToMovingPartsContainer();
}

TEST_F(DisplaysTest, TheAidCountsWaitForTheSecondGame)
{
    const auto counts = [](Node & parent) -> auto&
    {
        return buildPowerUpsCount(parent, {0, 0, 0.6, 0.05});
    };
    // The two hints bought here come on top of the one a player starts with, hence the 3 among the
    // ones below.
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(POWERUP_TYPE::TWO_HINT, 2);
    startGame();
    endGame();
    restart();
    show(counts);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    startGame();
    endGame();
    show(counts);
    EXPECT_THAT(visibleTexts(), ElementsAre("1", "1", "3", "1"));
}

TEST_F(DisplaysTest, ABadgeExplainsItselfInItsFirstTwoGames)
{
    // One launch per pass: the first two show the help text, the third does not.
    for (const bool isExplained : {true, true, false}) {
        auto& badge = show([](Node & parent) -> auto& {
            return buildMultiplierIndicator(parent, {0.4, 0.4, 0.5, 0.5}, BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST);
        });
        // A factor of 1 changes nothing, so the badge stays hidden.
        badge.showMultiplierFactorGUIIndicator(1.f, true);
        EXPECT_FALSE(badge.isShowing());
        badge.showMultiplierFactorGUIIndicator(1.5f, true);
        // A second call while the badge is showing does not replace the first factor; the text
        // stays at 1.5x.
        badge.showMultiplierFactorGUIIndicator(3.f, true);
        step();
        EXPECT_EQ(showsText("Score Multiplier"), isExplained);
        badge.hideHelpText();
        step();
        EXPECT_THAT(visibleTexts(), ElementsAre("1.5x"));
        restart();
    }
}

TEST_F(DisplaysTest, TheRocketNeitherCollapsesNorDrifts)
{
    constexpr Anchors REST{0.2, 0.2, 0.8, 0.8};
    Node& rocket = sceneRoot().addChild("Rocket", REST);
    auto& bobbing = rocket.add<BoostIconLaunchingAnimation>();
    bobbing.rocketBoostImageRectTransform = rocket;
    run(0.2f);
    // Without permission to run, the picture stays exactly at rest.
    EXPECT_EQ(rocket.anchors(), REST);
    for (int restarts = 0; restarts < 2; ++restarts) {
        // Allowed a second time while already moving. If the raised position were taken as the new
        // rest, the rocket would climb with each restart, and the check after deactivation would
        // fail.
        bobbing.setIsAnimationRunAllowed(true);
        run(0.2f);
        EXPECT_GT(rocket.anchors().min.y, REST.min.y);
    }
    rocket.setActive(false);
    EXPECT_EQ(rocket.anchors(), REST);
}

} // namespace
} // namespace bristlow
