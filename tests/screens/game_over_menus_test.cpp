/*
 * Loses a game with a wrong answer, opens the options and then the about screen over the game-over
 * panel, and checks that each Back uncovers one layer until no game scene is left.
 */
#include "session/session_test.h"

namespace bristlow {
namespace {

using GameOverMenus = SessionTest;

TEST_F(GameOverMenus, TheBackKeyLeadsFromTheAboutScreenBackOverTheGameOverPanelToHome)
{
    play();
    swipe(wrongAnswer().value());
    ASSERT_TRUE(await("home"));
    run(4);
    tap("options");
    run(1);
    tap("aboutInfo");
    run(1);
    ASSERT_TRUE(showsText("Version"));

    for (const char* arrival : {"aboutInfo", "restart", "play"}) {
        pressBack();
        run(1);
        EXPECT_TRUE(reachable(arrival)) << arrival;
    }
    EXPECT_FALSE(ScreenChangeHandler::screenChangeHandler->currentMainGameScene());
}

} // namespace
} // namespace bristlow
