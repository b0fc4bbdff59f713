/*
 * Plays whole games by swiping and tapping as a player would, then checks what they leave on the
 * screen, in the saved statistics and in the scene. A test starts a game with play(), or leaves
 * that to a bot, and moves on by waiting for a grid, a text or a number of frames. Game state is
 * reached through static pointers shared by all tests, so the last test also checks that two of
 * them are cleared on the way home.
 */
#include "character/game_over/game_over_screen.h"
#include "generation/worlds/world_catalogue.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "session/progress/level_manager.h"
#include "session_test.h"
#include "workbench/play/play_command.h"

namespace bristlow {
namespace {

class WholeGameTest : public SessionTest {};

TEST_F(WholeGameTest, AStoryRunsItsHundredRoundsToOneGameOverAndRestartsAtTheFirst)
{
    play();
    std::vector<int> announcedAfter;
    Time::setScale(4);
    for (int round = 1; round <= 100; ++round) {
        ASSERT_TRUE(showsText(fmt::format("{} / 100", round)));
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty()) << round;
        swipe(rightAnswer());
        // Ends at whichever comes first, the next grid or the end of play, so isGridWaiting() then
        // tells whether something came between two rounds.
        ASSERT_TRUE(runUntil([&] { return isGridWaiting() || state() != GAME_IN_PROGRESS; }));
        if (round < 100 && !isGridWaiting()) {
            announcedAfter.push_back(round);
            // The length grows by 5 a round and is shown in metres: after round 5 the text is 5 /
            // 20.0 = 0.25 m, and 100 rounds make the 500 checked below.
            EXPECT_TRUE(runUntil([&] { return showsText(fmt::format("{:.2f} m", round / 20.0)); }, 1)) << round;
            awaitGrid();
        }
    }
    // Every fifth round up to 90 is announced. Round 95 is not, and the condition in the loop
    // leaves out round 100.
    EXPECT_THAT(announcedAfter,
                testing::ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90));
    EXPECT_EQ(game().moustacheLength(), 500);
    EXPECT_TRUE(World::isWorldCompletedAtleastOnce(MARATHON_WORLD_ID));

    ASSERT_TRUE(await("ok"));
    // The game is not recorded while "ok" is still waiting to be tapped.
    EXPECT_EQ(gamesRecorded(), 0);
    tap("ok");
    run(2);
    EXPECT_EQ(gamesRecorded(), 1);
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), 50);
    EXPECT_EQ(sceneRoot().findComponents<GameOverScreen>().size(), 1);

    tap("restart");
    start();
    EXPECT_TRUE(showsText("1 / 100"));
    EXPECT_EQ(game().totalScore(), 0);
    EXPECT_EQ(gamesRecorded(), 1);
}

TEST_F(WholeGameTest, BurstAndInfinityPlayPastALevelInEveryWorld)
{
    for (const GAME_MODE mode : {GAME_MODE::BURST_MODE, GAME_MODE::INFINITY_MODE}) {
        for (const WorldDefinition& world : worldCatalogue()) {
            if (world.kind == WorldKind::MARATHON)
                continue;
            SCOPED_TRACE(fmt::format("{} {}", nameOf(mode), world.id));
            play(mode, world.id);
            hurry([this] { clearGrids(6); });
            // Six grids are enough to pass from level 1 to level 2. Infinity then shows one more
            // than the grids cleared, while burst shows no number.
            EXPECT_EQ(game().numGridsCleared(), 6);
            EXPECT_EQ(LevelDelegatorManager::manager().getLevelNum(), 2);
            const LevelDelegatorManager& counter = *LevelDelegatorManager::currentDelegatorManager;
            EXPECT_EQ(counter.levelTextGUI->plainText(), mode == GAME_MODE::BURST_MODE ? "" : "7");
        }
    }
}

TEST_F(WholeGameTest, TheSloppyBotGetsThroughGameAfterGame)
{
    const PlayReport report = playGames(*this, {.bot = "sloppy", .games = 2});
    EXPECT_EQ(report.games, 2);
    EXPECT_EQ(gamesRecorded(), 2);
    EXPECT_EQ(report.gridsCleared,
              StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalNumGridsCleared());
}

TEST_F(WholeGameTest, RestartingAndGoingHomeLeaveNothingBehind)
{
    const auto quitGame = [this] {
        tap("pause");
        tap("quit");
    };
    const auto nodesAtHome = [this] {
        ScreenChangeHandler::screenChangeHandler->showHomeFromGameOver(false);
        run(2);
        return liveNodes();
    };
    play();
    // The opening screen is never still, and would blur the counts.
    ScreenChangeHandler::screenChangeHandler->openingScreenMovingPartsContainer->destroy();
    ScreenChangeHandler::screenChangeHandler->openingScreenStaticPartsContainer->destroy();
    // Measured after one game has been played and left, so whatever the first game builds for good
    // belongs to the baseline.
    const int nodes = nodesAtHome();
    const int tweens = liveTweens();

    // The buttons are pressed from the panel's first frames, before a finger could reach them, to its rest.
    const auto panelAfter = [this](int frames) -> AssignIconButtonEventHandlers& {
        step(frames);
        return *sceneRoot().findComponent<AssignIconButtonEventHandlers>();
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        play();
        swipe(rightAnswer());
        // Each pass shifts the timing: 0 to 19 frames between swipe and pause, 0 to 190 before a
        // panel button, 0 to 76 before going home.
        step(round);
        quitGame();
        panelAfter(round * 10).restartButton->clicked.emit();
        if (round % 2 == 0) {
            hurry([this] { start(); });
            quitGame();
            panelAfter(round * 10).homeButton->clicked.emit();
        }
        step(round * 4);
        EXPECT_EQ(nodesAtHome(), nodes);
        EXPECT_EQ(liveTweens(), tweens);
        EXPECT_FALSE(IRunningGame::current);
        EXPECT_FALSE(LevelDelegatorManager::currentDelegatorManager);
    }
    // Each of the 20 rounds quits one game and the 10 even rounds quit a second after restarting,
    // which makes 30. Games left without quitting add nothing.
    EXPECT_EQ(gamesRecorded(), 30);
}

} // namespace
} // namespace bristlow
