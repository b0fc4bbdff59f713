/*
 * Presses the buttons of the menus and of the game-over panel, some by taps and some by calling
 * their handlers directly, and checks the screens, telemetry and sounds that follow. Calling a
 * handler gets past a button that a tap could no longer reach, which is how presses during a slide
 * are tried. The fixture's loseAGame() gives most tests their starting point.
 */
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "screen_stack_test.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "services/social/fb_login.h"
#include "workbench/scripted_services.h"

namespace bristlow {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class MenuButtons : public ScreenStackTest {
protected:
    // Plays from the opening, ends the game at once and lets the panel come in for the given time.
    // A short time hands the panel back in mid entry.
    AssignIconButtonEventHandlers& loseAGame(float secondsOfEntry = 3.1f)
    {
        stack().onPlayButtonClick();
        settle();
        Node& panel = game().endGame();
        run(secondsOfEntry);
        return *panel.get<AssignIconButtonEventHandlers>();
    }
};

TEST_F(MenuButtons, TheLeaderboardCountsBothVisitsAndSoundsOnce)
{
    step(2);
    CommonButtonHandlers::onLeaderboardButtonClick();
    EXPECT_THAT(scripted().telemetry.eventNames(),
                IsSupersetOf({"GAME_SERVICES_LEADERBOARD_VISITED", "LEADERBOARD_SCREEN_VISITED"}));
    EXPECT_EQ(audio().timesPlayed("button_tap"), 1);
}

TEST_F(MenuButtons, InvitingWhileLoggedOutOffersToLogIn)
{
    // The friends are there from the start, so being logged out is what brings up the offer.
    scripted().social.addFriends({{"Priya", 9020}});
    CommonButtonHandlers::onInviteFriendsButtonClick();
    run(1);
    EXPECT_FALSE(FBLogin::isLoggedInFB());
    tap("ok");
    run(1);
    EXPECT_TRUE(FBLogin::isLoggedInFB());
}

TEST_F(MenuButtons, BackClosesAMenuOverTheGameOverPanelAndThenGoesHome)
{
    loseAGame();
    tap("shop");
    settle();
    EXPECT_THAT(scripted().telemetry.eventNames(), Contains("SHOP_VISITED"));
    pressBack();
    settle();
    EXPECT_EQ(screens(), (Names{"Opening", "Staged Game"}));
    pressBack();
    settle();
    EXPECT_EQ(screens(), Names{"Opening"});
    EXPECT_TRUE(reachable("play"));
}

TEST_F(MenuButtons, RestartReplaysTheModeAndWorldOnce)
{
    Settings::currentGameMode = GAME_MODE::BURST_MODE;
    WorldsManager& worlds = *WorldsManager::currentWorldsManager;
    worlds.resetForGame(GAME_MODE::BURST_MODE, CIRCLES_WORLD_ID);
    stack().continueToMainGameScene(stack().baseScreen);
    auto& buttons = loseAGame();
    // A handle turns false once its node is destroyed, which shows below that the lost game has
    // gone.
    const Handle<Node> oldScene = stack().currentMainGameScene();
    // Moves the current world on after the loss, so restarting must return to the lost game's
    // world and cannot just take the current one.
    worlds.setNextWorld();
    buttons.setButtonHandlers();

    tap("restart");
    buttons.onRestartButtonClick();
    buttons.onHomeButtonClick();
    // Three presses in a row, and just the first acts. The old and the new game share the stack
    // until the slide ends.
    EXPECT_EQ(screens(), (Names{"Opening", "Staged Game", "Staged Game"}));
    settle();
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(game().node().get<Entrance>()->entries, 1);
    EXPECT_EQ(Settings::currentGameMode, GAME_MODE::BURST_MODE);
    EXPECT_EQ(worlds.currentWorldInProgress->getWorldId(), CIRCLES_WORLD_ID);
}

TEST_F(MenuButtons, RestartAndHomeInMidAnimationLeaveNothingBehind)
{
    const int nodes = liveNodes();
    const int tweens = liveTweens();
    for (int round = 0; round < 20; ++round) {
        // The entry is cut off at a later point each round, from 0 seconds to 0.17 * 19 = 3.23,
        // which is past the usual 3.1.
        auto& buttons = loseAGame(0.17f * round);
        if (round % 2 == 0)
            buttons.onRestartButtonClick();
        else
            buttons.onHomeButtonClick();
        // From 0 to 19 frames pass before the next game begins, so it can also start while the
        // last change is still under way.
        step(round);
    }
    settle();
    // Round 19 is odd and goes home, so the counts compare the opening alone with the opening
    // alone.
    EXPECT_EQ(liveNodes(), nodes);
    EXPECT_EQ(liveTweens(), tweens);
}

} // namespace
} // namespace bristlow
