// What a played game leaves behind: statistics, achievements, analytics and its place in the local list.
#include "app/start_up.h"
#include "character/entry/main_game_scene_animation.h"
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "engine/ports/services/service_ports.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "services/game_services/game_services_manager.h"
#include "services/rating/irate.h"
#include "session/flow/default_game_manager.h"
#include "session_test.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/screens/achievement_display_container.h"
#include "stats/screens/objectives_screens.h"
#include "workbench/scripted_services.h"

namespace bristlow {
namespace {

using namespace testing;
using enum GAME_MODE;

// Plays whole games and then looks at what they recorded. The helpers end a game, restart the app
// over the kept data and read figures off the screens.
class GameRecords : public SessionTest {
protected:
    /// Both return the score.
    int quit()
    {
        // The way out leads through the pause menu, and awaitGameOver() then waits for the panel
        // and supplies the score.
        tap("pause");
        tap("quit");
        return awaitGameOver();
    }
    int awaitGameOver()
    {
        // Declines a continue offer whenever one can be reached, since it would otherwise stand
        // between the lost game and the panel with the restart button. The score is read once that
        // button is reachable.
        hurry([this] {
            EXPECT_TRUE(runUntil([this] {
                tapIfReachable("noThanks");
                return reachable("restart") != nullptr;
            }));
        });
        return static_cast<int>(game().totalScore());
    }

    void clear(int grids)
    {
        hurry([&] { clearGrids(grids); });
    }

    void relaunch()
    {
        // Builds the root scene anew after the restart, so a test that reads records next sees
        // what outlasted the earlier scene. No game is started here.
        restart();
        instantiate(buildRootScene, sceneRoot());
        hurry([this] { run(1); });
    }

    void open(const char* button)
    {
        // The half second after the tap gives a screen time to come in or, when the button is
        // "close", to go away.
        tap(button);
        hurry([this] { run(0.5f); });
    }

    static std::string figure(std::string_view row)
    {
        // Takes the last label in the row as its figure, inactive ones included. The row must
        // exist on the current screen and hold a label, as neither lookup is checked.
        const Node& screen = *ScreenChangeHandler::screenChangeHandler->getCurrentScreen();
        return screen.find(row)->findComponents<Label>(Search::INCLUDE_INACTIVE).back()->plainText();
    }

    static AchievementManager& achievements() { return *AchievementManager::currentAchievementManager; }
};

TEST_F(GameRecords, GamesInTwoModesShowInEveryRecordAfterARestart)
{
    play(STORY_MODE);
    // The hint is taken before any grid is cleared, and it comes back later as the 1 in the hints
    // column and as the completed aids achievement.
    tap("TWO_HINT");
    clear(6);
    swipe(wrongAnswer().value());
    const int story = awaitGameOver();
    play(BURST_MODE);
    clearGrids(2);
    const int burst = quit();
    // The checks below tell the games apart by score. Equal scores would let the best score, or
    // the leaderboard's choice between the two, pass for the wrong reason.
    ASSERT_GT(story, burst);
    ASSERT_GT(burst, 0);

    relaunch();
    EXPECT_THAT(ScoreTracker::getAllSavedScores(),
                ElementsAre(ScoreGraphDataPoint{.gameMode = STORY_MODE, .score = story},
                            ScoreGraphDataPoint{.gameMode = BURST_MODE, .score = burst}));
    EXPECT_THAT(ProficiencyTracker::getAllSavedProficiencies(), AllOf(SizeIs(2), Each(AllOf(Gt(0), Lt(100)))));
    EXPECT_EQ(iRate::eventCount(), 1);

    open("statistics");
    // The expected figures for each tab. Overall adds up the two games, 6 + 2 = 8 grids cleared,
    // takes the higher score as best and halves the sum of the scores in whole numbers.
    const struct {
        const char* tab;
        int games, best, average, cleared, failed, hints;
    } tabs[]{
        {"story", 1, story, story, 6, 1, 1},
        {"burst", 1, burst, burst, 2, 0, 0},
        {"infinity", 0, 0, 0, 0, 0, 0},
        {"overall", 2, story, (story + burst) / 2, 8, 1, 1},
    };
    for (const auto& [tab, games, best, average, cleared, failed, hints] : tabs) {
        tap(tab);
        std::vector<int> shown;
        // The rows stand in the same order as the numeric members of the table above, since the
        // figures are compared by position.
        for (const char* row :
             {"gamesPlayed", "highestScore", "avgScore", "gridsSolvedSuccessfully", "gridsFailedToSolve", "TWO_HINT"})
            shown.push_back(std::stoi(figure(row)));
        EXPECT_THAT(shown, ElementsAre(games, best, average, cleared, failed, hints)) << tab;
    }
    open("graphs");
    EXPECT_TRUE(showsText("— Burst"));
    open("close");
    open("close");

    open("awards");
    EXPECT_TRUE(showsText("Grow 10m of moustache"));
    EXPECT_THAT(achievements().getCompletedAchievements(),
                Contains(achievements().getAchievementForId("BRISTLOW_2_AIDS_USED_IN_ONE_GAME_ACHIEVEMENT_1")));
    open("close");

    GameServicesManager::currentGameServicesManager->showGeneralLeaderboardUI();
    run(0.5f);
    // The general leaderboard shows the story score but not the burst score, though both games
    // were saved.
    EXPECT_THAT(visibleTexts(), AllOf(Contains(kit::withThousands(story)), Not(Contains(kit::withThousands(burst)))));
    open("localScores.rounds");
    EXPECT_THAT(visibleTexts(), Contains("6"));
}

/// Notes whether Mr. Bristlow was still at his game face when a score came in.
class WatchedScores : public ScriptedScoreService {
public:
    // One entry for each score reported, in the order of the calls.
    std::vector<bool> withGameFace;

    void reportScore(const std::string& leaderboardId, std::int64_t value) override
    {
        // The character is looked at before the score is passed on, so the entry describes him at
        // the moment of the report.
        const auto& character =
            *GameManagerDelegatorManager::currentDelegatorManager->bristlowCharacterAnimationController;
        withGameFace.push_back(character.isRunningAnimations());
        ScriptedScoreService::reportScore(leaderboardId, value);
    }
};

TEST_F(GameRecords, MrBristlowTakesTheLossInBeforeTheGameIsReported)
{
    // The test keeps its own share of the service to read the notes afterwards. The service is put
    // in place before the restart, so the game played next reports to it.
    const auto scores = std::make_shared<WatchedScores>();
    ports().services->scores = scores;
    restart();
    play();
    clear(2);
    swipe(wrongAnswer().value());
    awaitGameOver();
    // Each(false) also holds for an empty list, so the list must be shown to have entries as well.
    EXPECT_THAT(scores->withGameFace, AllOf(Not(IsEmpty()), Each(false)));
}

TEST_F(GameRecords, ClosingTheWindowInAGameEndsItAsTheEndGameButtonWouldAndKeepsItsRecord)
{
    // Ways to reach a moment in a game, each with the number of records that closing the window
    // there should add: none before the start, one once play has begun.
    const struct {
        const char* when;
        std::function<void()> reach;
        int recorded;
    } moments[]{
        {"before the start",
         [this] {
             openGame();
             hurry([this] { await("start"); });
         },
         0},
        {"in the middle of a grid", [this] { play(), clear(2); }, 1},
        {"paused", [this] { play(), clear(1), tap("pause"); }, 1},
        {"at the continue offer",
         [this] {
             // The offer is promised before the losing swipe, so that the loss leads to it and not
             // straight to game over.
             play(), promiseContinueOffer(), swipe(wrongAnswer().value());
             ASSERT_TRUE(await("noThanks"));
         },
         1},
    };
    // Records pile up over the moments because nothing clears them in between, so the expected
    // totals run 0, 1, 2, 3.
    int games = 0;
    for (const auto& [when, reach, recorded] : moments) {
        relaunch();
        reach();
        // Read before the window closes, because the relaunch below replaces the running game.
        const int score = IRunningGame::current->currentGameScore();
        send(WindowEvent::CLOSE);
        step();
        ASSERT_TRUE(hasQuit()) << when;
        relaunch();
        games += recorded;
        EXPECT_EQ(gamesRecorded(), games) << when;
        if (recorded) {
            const auto scores = ScoreTracker::getAllSavedScores();
            ASSERT_FALSE(scores.empty()) << when;
            EXPECT_EQ(scores.back().score, score) << when;
        }
    }
}

TEST_F(GameRecords, AFinishedGameIsSavedToLastThroughAPowerCut)
{
    play();
    clear(1);
    swipe(wrongAnswer().value());
    awaitGameOver();
    const int score = IRunningGame::current->currentGameScore();
    // Stands in for the power cut: whatever was written but had not yet become lasting is dropped
    // before the relaunch.
    saveFile().entries = saveFile().lastingEntries;
    relaunch();
    EXPECT_EQ(gamesRecorded(), 1);
    const auto scores = ScoreTracker::getAllSavedScores();
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().score, score);
}

TEST_F(GameRecords, ATimeOutIsNotAFailedGridAndAGameWithoutAGridRatesAsANumber)
{
    play();
    // Nothing is swiped, so the clock runs out on the first grid. The game still counts as
    // recorded, but with no failed grid and a proficiency of about 0.476.
    awaitGameOver();
    EXPECT_EQ(gamesRecorded(), 1);
    EXPECT_EQ(StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalNumGridsFailedToClear(), 0);
    // Only the first level counts: 100 points in 175, for 1 level of 120.
    EXPECT_THAT(ProficiencyTracker::getAllSavedProficiencies(), ElementsAre(FloatNear(100.f / 175 / 120 * 100, 0.001)));
}

TEST_F(GameRecords, AnalyticsFollowAGameFromItsStartToTheNextOne)
{
    auto& events = scripted().telemetry.events;
    // Drops what was sent during set-up, so that index 0 is the tap on the start button.
    events.clear();
    play();
    tap("TWO_HINT");
    clear(6);
    // Bonuses come by chance.
    game().markBonusUsed(BONUS_TYPE::SCORE_ADD_BONUS, 50);
    quit();
    // Starts the next game, which adds the last three events of the list: the replay tap and the
    // two counts of games played.
    open("restart");

    // An ASSERT, because the lines after it index into the list: entry 3 is the number of grids
    // and entry 7 the aids used.
    ASSERT_THAT(scripted().telemetry.eventNames(),
                ElementsAre("STORY_MODE:DEFAULT:TAP_ON_START_BUTTON", "MARATHON_WORLD_ID:TOTAL_GAMES_PLAYED",
                            "TOTAL_GAMES_PLAYED", "STORY_MODE:DEFAULT:NUM_GRIDS_IN_ONE_GAME",
                            "STORY_MODE:DEFAULT:NUM_LEVELS_IN_ONE_GAME", "STORY_MODE:DEFAULT:NUM_DIAMONDS_IN_ONE_GAME",
                            "STORY_MODE:DEFAULT:MOUSTACHE_LENGTH_IN_ONE_GAME",
                            "STORY_MODE:DEFAULT:AIDS_USED_IN_ONE_GAME", "STORY_MODE:DEFAULT:BONUS_EARNED_IN_ONE_GAME",
                            "STORY_MODE:DEFAULT:TAP_ON_REPLAY_BUTTON", "MARATHON_WORLD_ID:TOTAL_GAMES_PLAYED",
                            "TOTAL_GAMES_PLAYED"));
    EXPECT_EQ(events[3].parameters, (AnalyticsEvent::Parameters{{"COUNT", 6}}));
    EXPECT_EQ(events[7].parameters, (AnalyticsEvent::Parameters{{"TWO_HINT:COUNT", 1}}));
}

TEST_F(GameRecords, TheObjectivesHoldBackTheStartUntilTheyAreAccepted)
{
    openGame();
    step();
    // The stack never asks for objectives, so its slide is stopped short of the entry that it would start.
    Node& gameScene = sceneRoot().findComponent<MainGameSceneAnimation>()->node();
    // With the slide stopped and the anchors set by hand, the entry can be run directly with true,
    // which brings the objectives up.
    killTweensOf(*ScreenChangeHandler::screenChangeHandler);
    gameScene.setAnchors({});
    gameScene.findComponent<MainGameSceneAnimation>()->runAppearAnimation(true);
    hurry([this] { run(0.5f); });
    EXPECT_EQ(gameScene.findComponents<AchievementDisplayContainer>().size(), 4);
    // The state must not reach ready while the objectives are open. Only after they are closed
    // does start() begin the game.
    EXPECT_NE(state(), GAME_READY_TO_START);

    open("close");
    EXPECT_FALSE(gameScene.findComponent<ObjectivesScreen>());
    start();
}

TEST_F(GameRecords, TheCompletedObjectivesMakeWayForTheGameOverPanel)
{
    play();
    // Calls the screen directly with one achievement, so none has to be earned in play. The cast
    // to a reference throws if another kind of manager is in charge.
    dynamic_cast<DefaultGameManager&>(GameManagerDelegatorManager::manager())
        .showCompletedObjectivesScreen({achievements().allAchievements().front()});
    step();
    EXPECT_EQ(sceneRoot().findComponents<AchievementDisplayContainer>().size(), 1);

    open("close");
    EXPECT_FALSE(sceneRoot().findComponent<CompletedObjectivesScreen>());
    EXPECT_TRUE(reachable("restart"));
}

} // namespace
} // namespace bristlow
