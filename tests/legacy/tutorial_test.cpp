/*
 * Drives the eight-page tutorial through its buttons and judges it by what is on screen. The
 * fixture opens the tutorial over the root scene, so a test starts on page 0. From there turn taps
 * a button and waits out the slide, expectOnlyPage checks the page at rest, and leafThereAndBack
 * joins the two into a full round trip. Tests that need a moment within a slide, or a jump, tap or
 * activate the page themselves.
 */
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "foundation/storage/player_prefs_x.h"
#include "legacy/tutorial/result_pages.h"
#include "legacy/tutorial/tutorial_manager.h"
#include "screens/navigation/screen_change_handler.h"
#include "support/fixtures.h"

namespace bristlow::legacy {
namespace {

using testing::IsEmpty;

// Indexed by page: entry i must show on page i and on no other, so a page added or moved needs its
// entry at the same place here.
constexpr const char* ONE_TEXT_OF_EACH_PAGE[]{
    "Diamond Merchant", "2 + 1 + 5 = 8",    "the side that it starts from", "worked out by itself",
    "Each marked line", "sooner you swipe", "Start a game with max",        "never go unrewarded",
};

class PageTutorialTest : public GameTest {
protected:
    PageTutorialTest()
    {
        registerPageTutorialTemplates();
        stack = instantiate(buildRootScene, sceneRoot()).get<ScreenChangeHandler>();
        tutorial = stack->moveUpScreen(PrefabPaths::TUTORIAL_MAIN_PREFAB_PATH).get<TutorialManager>();
        run(1);
    }

    // The 0.7 seconds after each tap let the slide end, so that a repeated tap finds the button
    // back.
    void turn(const char* button, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            tap(button);
            run(0.7f);
        }
    }

    void expectOnlyPage(int index)
    {
        SCOPED_TRACE(index);
        for (int page = 0; page < 8; ++page)
            EXPECT_EQ(showsText(ONE_TEXT_OF_EACH_PAGE[page]), page == index) << ONE_TEXT_OF_EACH_PAGE[page];
        EXPECT_THAT(overflowingTexts(), IsEmpty());
        EXPECT_EQ(reachable("previous") != nullptr, index > 0);
        EXPECT_EQ(reachable("next") != nullptr, index < 7);
        EXPECT_FALSE(showsText("Loading"));
    }

    void leafThereAndBack()
    {
        // Filled on the way out for pages 0 to 6 and compared on the way back: a label lost or
        // doubled by a second visit shows even where the page's known text is right.
        std::vector<std::size_t> labelCounts;
        for (int page = 0; page < 7; ++page) {
            expectOnlyPage(page);
            labelCounts.push_back(visibleTexts().size());
            turn("next");
        }
        expectOnlyPage(7);
        for (int page = 6; page >= 0; --page) {
            turn("previous");
            expectOnlyPage(page);
            EXPECT_EQ(visibleTexts().size(), labelCounts[page]);
        }
    }

    Handle<ScreenChangeHandler> stack;
    Handle<TutorialManager> tutorial;
};

TEST_F(PageTutorialTest, ShowsItsEightPagesBothWaysAndCloses)
{
    leafThereAndBack();
    EXPECT_TRUE(tutorial->tutorialScreens.back()->isPrefabInstantiated());

    tap("close");
    run(1);
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(stack->getCurrentScreen());
    EXPECT_TRUE(PlayerPrefsX::GetBool(TutorialManager::TUTORIAL_COMPLETE_VIEW_ONCE_KEY));
}

TEST_F(PageTutorialTest, WithLittleMemoryAPageThatLeavesLeavesNothingBehind)
{
    device().megabytes = TutorialScreenCreator::LOW_MEMORY_MEGABYTES;
    // Its own animations come and go.
    stack->baseScreen->destroy();
    // Tweens are counted on page 1 and components on page 0, the same pages on which they are
    // counted again after the round trip.
    turn("next");
    const int tweens = liveTweens();
    turn("previous");
    const std::size_t components = tutorial->node().findComponents<Component>(Search::INCLUDE_INACTIVE).size();

    leafThereAndBack();
    EXPECT_EQ(tutorial->node().findComponents<Component>(Search::INCLUDE_INACTIVE).size(), components);
    turn("next");
    EXPECT_LE(liveTweens(), tweens);
}

TEST_F(PageTutorialTest, APageSlidesInBlankWithTheButtonsAway)
{
    // A bare tap, since turn would wait until the slide is over; three steps stop within it.
    tap("next");
    step(3);
    EXPECT_TRUE(showsText("Loading"));
    EXPECT_FALSE(showsText(ONE_TEXT_OF_EACH_PAGE[1]));
    EXPECT_FALSE(reachable("next") || reachable("close"));
}

TEST_F(PageTutorialTest, AFirstViewingCanOnlyBeClosedOnTheLastPage)
{
    tutorial->isTutorialPresentedFirstTime = true;
    tutorial->activatePageWithIndex(6);
    EXPECT_FALSE(reachable("close"));
    turn("next");
    EXPECT_TRUE(reachable("close"));
}

TEST_F(PageTutorialTest, APageCanBeJumpedTo)
{
    tutorial->activatePageWithIndex(4);
    run(0.2f);
    expectOnlyPage(4);
}

TEST_F(PageTutorialTest, TheHandShowsOneSwipeAtATimeAndStartsAgainWithThePage)
{
    turn("next", 2);
    const auto& page = *tutorial->node().findComponent<ResultTutorialScreen>();
    // Joins the names of all swipes marked at that moment, so two at once would give L0R2 and
    // match no single name.
    const auto marked = [&page] {
        std::string lines;
        for (const auto& demonstration : page.demonstrations)
            if (demonstration.gridHighlight->scale() == Vec2{1, 1} && demonstration.operatorHighlight->isActive())
                lines += demonstration.swipe.name();
        return lines;
    };

    for (const char* line : {"L0", "R2", "D1", "L0"}) {
        run(5.5f);
        EXPECT_EQ(marked(), line);
    }
    // The reference to the page is read again after leaving and returning, so the page object must
    // outlive the visit to its neighbour.
    turn("next");
    turn("previous");
    EXPECT_EQ(marked(), "");
    EXPECT_FALSE(page.swipeIcon->isActive());
}

} // namespace
} // namespace bristlow::legacy
