#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "session/session_test.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "workbench/scripted_services.h"
#include "workbench/tutorial_pupil.h"

namespace bristlow {
namespace {

using enum TUTORIAL_PHASES;
using testing::Contains;
using testing::IsEmpty;

constexpr std::array ALL_PHASES{PHASE_1, PHASE_2, PHASE_3, PHASE_4,  PHASE_5, PHASE_6,
                                PHASE_7, PHASE_8, PHASE_9, PHASE_10, PHASE_11};

class Tutorial : public SessionTest {
protected:
    Tutorial() { launch(); }

    static ScreenChangeHandler& stack() { return *ScreenChangeHandler::screenChangeHandler; }
    static TutorialDelegatorGameManager& stage() { return *TutorialDelegatorGameManager::currentDelegatorManager; }
    static bool isOpen() { return sceneRoot().find("Tutorial Scene") != nullptr; }

    void launch()
    {
        instantiate(buildRootScene, sceneRoot());
        step();
    }
    void press(const char* button)
    {
        ASSERT_TRUE(await(button)) << button;
        run(0.6f);
        tap(button);
    }
    void goTo(TUTORIAL_PHASES phase)
    {
        hurry([&] { playTutorialUpTo(*this, phase); });
    }
    void dragRow(int row)
    {
        const auto blocks = stage().currentGridInfo->currentGridBlocks->row(row);
        drag(blocks.front()->node().screenRect().center(), blocks.back()->node().screenRect().center());
    }
    /// As a hasty player does: again and again in one place.
    void hammer(const char* button, float seconds)
    {
        const Vec2 place = reachable(button)->screenRect().center();
        for (const double end = Time::elapsed() + seconds; Time::elapsed() < end;)
            tap(place);
    }
    void expectAWorkingGame()
    {
        hurry([this] {
            start();
            clearGrids(1);
        });
        EXPECT_EQ(game().numGridsCleared(), 1);
        EXPECT_FALSE(isOpen());
    }
    void loseAGame()
    {
        play();
        swipe(wrongAnswer().value());
        hurry([this] { runUntil([this] { return tapIfReachable("noThanks"), reachable("restart") != nullptr; }); });
        run(2);
    }
};

TEST_F(Tutorial, TheFirstPlayRunsEveryPhaseAndThenTheGameAndTheNextOneSkipsIt)
{
    press("play");
    for (const TUTORIAL_PHASES phase : ALL_PHASES) {
        goTo(phase);
        EXPECT_THAT(overflowingTexts(), IsEmpty());
        EXPECT_FALSE(showsText("<") || showsText("{"));
        if (!runningTutorial().acceptGridButtonsInput())
            continue;
        dragRow(0);
        EXPECT_TRUE(runUntil([&] { return showsText("TRY AGAIN"); }, 2));
        waitForTheTutorial(*this);
        EXPECT_EQ(runningTutorial().currentPhase(), phase);
    }
    tap("finish");
    expectAWorkingGame();
    EXPECT_THAT(scripted().telemetry.eventNames(), Contains("TUTORIAL_COMPLETELY_VIEWED").Times(1));

    restart();
    launch();
    press("play");
    EXPECT_FALSE(isOpen());
    expectAWorkingGame();
}

TEST_F(Tutorial, ADragCountsAsInTheGameEvenFromTheArrowOfItsLine)
{
    press("play");
    goTo(PHASE_1);
    const GridBlock& end = *stage().currentGridInfo->currentGridBlocks->row(2).back();
    drag(reachable("swipeL2")->screenRect().center(), end.node().screenRect().center());
    EXPECT_TRUE(runUntil([&] { return showsText("EXCELLENT"); }, 2));

    goTo(PHASE_2);
    const auto& blocks = *stage().currentGridInfo->currentGridBlocks;
    const Rect last = blocks.row(2).front()->node().screenRect();
    const Vec2 outward = last.center() - blocks.row(1).front()->node().screenRect().center();
    drag(last.center() + outward, last.center() + outward + Vec2{2 * last.width(), 0});
    run(1);
    EXPECT_TRUE(runningTutorial().acceptGridButtonsInput());
}

TEST_F(Tutorial, TheSwipeHintStaysFromOneCountingGridToTheNextAndGoesWithThem)
{
    stack().onTutorialShowButtonClick();
    for (const TUTORIAL_PHASES next : {PHASE_2, PHASE_3, PHASE_4}) {
        waitForTheTutorial(*this);
        takeTutorialStep(*this);
        ASSERT_TRUE(runUntil([&] { return runningTutorial().currentPhase() == next; }));
        EXPECT_EQ(showsText("Press on a block"), next != PHASE_4) << static_cast<int>(next);
    }
}

TEST_F(Tutorial, QuittingAtAnyMomentLeadsIntoAWorkingGame)
{
    const auto quitAfter = [this](const Action& progress) {
        preferences().clear();
        restart();
        launch();
        stack().onPlayButtonClick();
        progress();
        pressBack();
        expectAWorkingGame();
    };
    for (const float seconds : {0.1f, 1.f, 2.2f})
        quitAfter([&] { run(seconds); });
    for (const TUTORIAL_PHASES phase : ALL_PHASES)
        quitAfter([&] { goTo(phase); });
    quitAfter([&] {
        goTo(PHASE_1);
        dragRow(2);
    });
    EXPECT_THAT(scripted().telemetry.eventNames(), Contains("TUTORIAL_PARTIALLY_VIEWED"));
}

TEST_F(Tutorial, NoMenuOpensOverTheTutorialOrTheGameThatPlayBringsIn)
{
    for (const char* arrival : {"skip", "start"}) {
        await("options");
        press("play");
        tap(sceneRoot().find("options")->screenRect().center());
        EXPECT_TRUE(await(arrival)) << arrival;
        goHome();
    }
}

TEST_F(Tutorial, OverTheGameOverPanelItLeavesThatPanelWorking)
{
    for (const TUTORIAL_PHASES phase : {PHASE_1, PHASE_9, PHASE_10}) {
        loseAGame();
        press("options");
        press("tutorial");
        goTo(phase);
        tap("skip");
        press("close");
        press("restart");
        expectAWorkingGame();
    }
}

TEST_F(Tutorial, FromGameOverTheBackKeyLeavesAboutThenOptionsThenTheGame)
{
    loseAGame();
    press("options");
    press("aboutInfo");
    for (const char* buttonBeneath : {"aboutInfo", "restart", "play"}) {
        run(1);
        EXPECT_FALSE(reachable(buttonBeneath));
        pressBack();
        run(1);
        EXPECT_TRUE(reachable(buttonBeneath)) << buttonBeneath;
    }
}

TEST_F(Tutorial, HastyClicksNeitherSkipAPhaseNorCloseTwoScreens)
{
    press("options");
    press("tutorial");
    goTo(PHASE_3);
    tap("swipeD0");
    const auto tappedThrough = [&] {
        tapIfReachable("next");
        return runningTutorial().currentPhase() == PHASE_5;
    };
    ASSERT_TRUE(runUntil(tappedThrough));
    EXPECT_TRUE(runUntil([&] { return showsText("2 + 1 + 1 = 4"); }, 1));

    waitForTheTutorial(*this);
    hammer("next", 0.45f);
    EXPECT_EQ(runningTutorial().currentPhase(), PHASE_6);
    EXPECT_TRUE(showsText("3 - 4 - 1 = -2"));

    goTo(PHASE_11);
    hammer("finish", 0.15f);
    run(1);
    EXPECT_TRUE(reachable("tutorial"));
}

TEST_F(Tutorial, TheWorkedExamplesGoThroughEveryLineAndStartAgain)
{
    stack().onTutorialShowButtonClick();
    goTo(PHASE_9);
    const std::map<int, const char*> titles{{0, "Row 1, left to right"},
                                            {1, "Row 2, left to right"},
                                            {4, "Row 1, right to left"},
                                            {11, "Column 4, downwards"},
                                            {12, "Row 1, left to right"}};
    run(1);
    for (int line = 0; line <= 12; ++line) {
        if (titles.contains(line)) {
            EXPECT_TRUE(showsText(titles.at(line))) << line;
        }
        hurry([this] { run(0.8f); });
    }
}

TEST_F(Tutorial, OneHelpTextIsOpenAtATimeAndTheTimerRunsOutQuietly)
{
    stack().onTutorialShowButtonClick();
    goTo(PHASE_10);
    for (const char* button : {"help.TIME_FREEZE", "help.TIME_ADD", "help.TWO_HINT", "help.TWO_SWIPE", "help.diamonds",
                               "help.timer", "help.lives"}) {
        tap(button);
        EXPECT_THAT(overflowingTexts(), IsEmpty()) << button;
    }
    EXPECT_TRUE(showsText("One life"));
    EXPECT_FALSE(showsText("The timer"));

    hurry([this] { run(10); });
    EXPECT_TRUE(showsText("00:00"));
    EXPECT_EQ(audio().timesPlayed("clock_tick"), 0);
}

TEST_F(Tutorial, TheShortTutorialEndsWithTheShop)
{
    stack().onTutorialShowButtonClick();
    stage().currentGameManager = std::make_unique<TutorialGameManager>(stage());
    goTo(PHASE_12);
    press("shop.aids");
    press("close");
    run(1);
    goTo(PHASE_13);
    tap("finish");
    run(1);
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace bristlow
