/*
 * Opens and closes screens through the screen stack and compares the names left on it. Many tests
 * make a second request while the first slide is still running, then call settle() and check that
 * it neither doubled a screen nor closed one too many. Entrance counters show how often a screen
 * was really entered.
 */
#include "screen_stack_test.h"

#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/navigation/screen_slides.h"

namespace bristlow {
namespace {

using ScreenStack = ScreenStackTest;

TEST_F(ScreenStack, MenusStackUpAndCloseOneAtATime)
{
    stack().onStoreButtonClick();
    step(5);
    stack().onAboutButtonClick();
    const Handle<Node> shop = stack().getCurrentScreen();
    // Five frames in, the shop is still sliding. The request for the about screen completes that
    // slide, so the shop is already the current screen.
    ASSERT_TRUE(shop) << "a second opener finishes the first slide";
    settle();
    EXPECT_FALSE(shop->isActive());
    EXPECT_FALSE(stack().baseScreen->isActive());

    pressBack();
    settle();
    EXPECT_EQ(screens(), (Names{"Opening", "Shop"}));
    EXPECT_EQ(shop->anchors(), ScreenPlace::ON_STAGE);

    tap("close");
    settle();
    pressBack();
    EXPECT_EQ(screens(), Names{"Opening"});
    EXPECT_TRUE(reachable("play"));
    // Two screens opened and two closed. The last Back finds just the opening and adds no sound.
    EXPECT_EQ(audio().timesPlayed("swipe"), 4);
}

TEST_F(ScreenStack, ASecondTapNeitherOpensATwinNorClosesTheScreenBeneath)
{
    stack().onStoreButtonClick();
    stack().onStoreButtonClick();
    stack().onAboutButtonClick();
    settle();
    EXPECT_EQ(screens(), (Names{"Opening", "Shop", "About"}));

    // Held so that both taps go to the same button, even once its screen has begun to leave. With
    // the handler called after them, three requests close one screen.
    const Handle<Node> close = stack().getCurrentScreen()->find("close");
    tap(*close);
    tap(*close);
    stack().onAboutScreenCloseButtonClick();
    settle();
    EXPECT_EQ(screens(), (Names{"Opening", "Shop"}));
    pressBack();
    settle();
    EXPECT_EQ(screens(), Names{"Opening"});
}

TEST_F(ScreenStack, PlayStartsOneStoryInTheMarathonHoweverOftenItIsTapped)
{
    // Starts from another mode, so that finding STORY_MODE below shows that the play button chose
    // it.
    Settings::currentGameMode = GAME_MODE::BURST_MODE;
    tap("play");
    EXPECT_FALSE(reachable("play"));
    // The button can no longer be tapped, so the second press is made through its handler.
    OpeningScreenButtonHandlers::onPlayButtonClick();
    settle();

    EXPECT_EQ(screens(), (Names{"Opening", "Staged Game"}));
    EXPECT_EQ(Settings::currentGameMode, GAME_MODE::STORY_MODE);
    EXPECT_EQ(WorldsManager::currentWorldsManager->currentWorldInProgress->getWorldId(), MARATHON_WORLD_ID);
    EXPECT_EQ(game().node().anchors(), ScreenPlace::ON_STAGE);
    EXPECT_EQ(game().node().get<Entrance>()->entries, 1);
    EXPECT_FALSE(stack().openingScreenMovingPartsContainer->isActiveSelf());
}

TEST_F(ScreenStack, PlayIsIgnoredUnderAMenuThatIsSlidingIn)
{
    stack().onStoreButtonClick();
    tap("play");
    settle();
    EXPECT_EQ(screens(), (Names{"Opening", "Shop"}));
}

TEST_F(ScreenStack, ATutorialOnTheWayToAGameGivesWayToIt)
{
    // Stays false throughout, so each route asks for the tutorial. The first does so through the
    // main tutorial's hook, the second through the one for the combo tutorial.
    bool viewed = false;
    const ScreenChangeHandler::TutorialHooks routes[] = {
        {.isMainTutorialViewedAtleastOnce = [&] { return viewed; }},
        {.shouldResultOpComboTutorialBeShown = [&](const std::string&) { return !viewed; }}};
    for (const auto& route : routes) {
        ScreenChangeHandler::tutorialHooks = route;
        tap("play");
        stack().onPlayButtonClick();
        settle();
        EXPECT_EQ(screens(), (Names{"Opening", "Tutorial"}));
        EXPECT_EQ(stack().getCurrentScreen()->get<Entrance>()->entries, 1);

        tap("close");
        // A second close during the slide must not start a second game.
        stack().onTutorialCloseButtonClick();
        settle();
        EXPECT_EQ(screens(), (Names{"Opening", "Staged Game"}));
        stack().showHomeFromGameOver(true);
        settle();
        EXPECT_EQ(screens(), Names{"Opening"});
    }
    // The hooks are static and hold references to the local viewed, so they must be cleared before
    // it goes out of scope.
    ScreenChangeHandler::tutorialHooks = {};
}

TEST_F(ScreenStack, ATutorialOpenedFromAMenuOnlyCloses)
{
    ToolboxScreenButtonHandlers::onTutorialButtonClick();
    settle();
    tap("close");
    settle();
    EXPECT_EQ(screens(), Names{"Opening"});
}

// The static parts must be back under the base screen after either way out, or they would go with
// the selection screen when it is emptied.
TEST_F(ScreenStack, WorldSelectionBorrowsTheStaticPartsUntilItClosesOrAGameCoversIt)
{
    const Action waysOut[] = {[this] { pressBack(); }, [] { stack().showMainGameSceneFromWorldSelection(); }};
    for (const Action& leave : waysOut) {
        stack().showWorldSelectionScreen();
        settle();
        EXPECT_TRUE(stack().openingScreenStaticPartsContainer->isActive());
        leave();
        settle();
        EXPECT_FALSE(stack().getCurrentScreen());
        EXPECT_TRUE(stack().worldSelectionScreenParentContainer->children().empty());
        EXPECT_TRUE(stack().openingScreenStaticPartsContainer->isWithin(*stack().baseScreen));
    }
}

TEST_F(ScreenStack, TheStartButtonFollowsTheObjectivesPanel)
{
    tap("play");
    settle();
    const Handle<Node> panel = game().node().addChild("Objectives");
    ScreenChangeHandler::showObjectivesScreen(*panel, 0.35f);
    // Half a second outlasts the slide of 0.35.
    run(0.5f);
    EXPECT_EQ(panel->anchors(), ScreenPlace::ON_STAGE);
    stack().closeObjectivesScreen(*panel, 0.35f);
    run(0.5f);
    // Closing destroys the panel, so its handle turns false, and the start button has then entered
    // once.
    EXPECT_FALSE(panel);
    EXPECT_EQ(game().node().get<Entrance>()->startButtonEntries, 1);
}

} // namespace
} // namespace bristlow
