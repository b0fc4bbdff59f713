/*
 * Feeds finished games into the leaderboards of a started game and checks which bests, screens and
 * challenges come of them. Results go in through gameOver(), the game runs on until its answers
 * have come, and the outcome is read from a score board or from the texts on the screen. The
 * scripted services decide whether scores are shared and whether a sign-in succeeds. A relaunch
 * moves the clock and starts the game again, which separates what was saved from what was held in
 * memory.
 */
#include "app/start_up.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/game_services/bristlow_game_services.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard.h"
#include "services/services_fixture.h"
#include "stats/news/news_ticker_manager.h"
#include "stats/screens/achievement_display_container.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using std::chrono::days;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class GameServices : public ServicesTest {
protected:
    static GameServicesManager& manager() { return *GameServicesManager::currentGameServicesManager; }
    // Looked up on each call, so that a call after relaunch() asks for the board anew. finish()
    // names no difficulty, yet the tests expect its story scores on this HARD board.
    static Leaderboard& board()
    {
        return *LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(GAME_MODE::STORY_MODE,
                                                                                      DifficultyLevel::HARD);
    }
    void finish(int score, int grids = 1, GAME_MODE mode = GAME_MODE::STORY_MODE)
    {
        manager().gameOver(finishedGame(score, grids, mode));
        settle();
    }
};

TEST_F(GameServices, AStoryResultSurvivesARestartInTheList)
{
    finish(8415, 71);
    finish(9999, 99, GAME_MODE::BURST_MODE);
    relaunch(days(1));
    // Asked for twice before a frame has run. The single pressBack() at the end must leave no text
    // behind, so the second request may not open a second list.
    manager().showGeneralLeaderboardUI();
    manager().showGeneralLeaderboardUI();
    settle();
    EXPECT_TRUE(showsText("on this computer"));
    EXPECT_TRUE(showsText("8,415"));
    EXPECT_TRUE(showsText("4 Mar 2026"));
    EXPECT_FALSE(showsText("9,999"));

    answer("localScores.rounds");
    EXPECT_TRUE(showsText("71"));
    // The result is from 4 March and the relaunch moved the clock on by a day, so today's list is
    // empty although the full one is not.
    answer("localScores.today");
    EXPECT_TRUE(showsText("Nothing here yet"));
    pressBack();
    settle();
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(GameServices, OnABoardOfOnesOwnNoBestIsBeatenAndNoRankClaimed)
{
    // The highest score is neither the first nor the last, so 1200 cannot come from keeping the
    // latest result. The 700 after the relaunch checks that a lower score leaves the saved best
    // alone.
    for (const int score : {900, 500, 1200, 40})
        finish(score);
    relaunch();
    finish(700);
    for (const auto& best : {board().overallAllTimeHighScore, board().overallThisWeekHighScore,
                             board().overallTodayHighScore, board().localUserAllTimeHighScore})
        EXPECT_EQ(best, std::nullopt);
    // With no best known there is nothing to beat, so even a million does not count as greater.
    EXPECT_FALSE(board().isScoreGreaterThanOverallTodayScore(1'000'000));
    EXPECT_EQ(board().googlePlayCurrentHighScore, 1200);
    // The ticker may give another text, or none, from call to call, so a single look would prove
    // little.
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_THAT(NewsTickerManager::getTickerText().value_or(""), Not(HasSubstr("leaderboard")));

    manager().showGeneralLeaderboardUI();
    settle();
    EXPECT_TRUE(showsText("1,200"));
}

TEST_F(GameServices, EachPeriodHasItsOwnBestToReach)
{
    scripted().scores.shared = true;
    EXPECT_FALSE(board().isScoreGreaterThanOverallAllTimeScore(1'000'000));
    // From a Wednesday to the Sunday, the Monday and the Tuesday after.
    relaunch(days(4));
    finish(900);
    relaunch(days(1));
    finish(500);
    relaunch(days(1));
    finish(0);
    EXPECT_EQ(board().getOverallAllTimeHighScoreValue(), 900);
    // The week starts on Monday: Sunday's 900 counts for all time, while Monday's 500 is the best
    // of this week.
    EXPECT_EQ(board().getLocalUserThisWeekHighScoreValue(), 500);
    EXPECT_EQ(board().googlePlayCurrentHighScore, 900);
    // Equalling a best is enough: 500 against 500 passes and 499 does not.
    EXPECT_TRUE(board().isScoreGreaterThanOverallThisWeekScore(500));
    EXPECT_FALSE(board().isScoreGreaterThanOverallThisWeekScore(499));
    // Today's one result is 0, which is no best to beat, so even 10 does not pass.
    EXPECT_FALSE(board().isScoreGreaterThanOverallTodayScore(10));

    board().saveLatestScoreValues();
    relaunch();
    EXPECT_EQ(board().lastStoredAllTimeHighScore.value_or(GameScore{}).scoreValue, 900);
}

TEST_F(GameServices, WithoutASignInNothingIsReportedAndTheScreensApologise)
{
    scripted().scores.signInSucceeds = false;
    // The flag is set before the relaunch, so that the new launch meets the failing sign-in from
    // its start.
    relaunch();
    finish(500);
    manager().showAchievementsUI();
    settle();
    EXPECT_TRUE(showsText("cannot be opened"));

    scripted().scores.signInSucceeds = true;
    relaunch();
    EXPECT_EQ(board().getOverallAllTimeHighScoreValue(), Leaderboard::NO_SCORE);
}

TEST_F(GameServices, SignedInTheAchievementsAreTheGamesOwnScreen)
{
    instantiate(buildRootScene, sceneRoot());
    settle();
    manager().showAchievementsUI();
    run(3);
    const auto screen = ScreenChangeHandler::screenChangeHandler->getCurrentScreen();
    // Fatal, because the next check dereferences the screen.
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->findComponents<AchievementDisplayContainer>().empty());
    EXPECT_FALSE(showsDialog());
}

TEST_F(GameServices, AChallengeNeedsALeaderboardAndABest)
{
    std::vector<int> challenges;
    // Records each score that the facade passes on. It writes through a pointer because the facade
    // takes ownership of the adapter; the vector is declared before the facade and so outlives it.
    struct Adapter : AndroidGooglePlayGameServices {
        std::vector<int>* scores = nullptr;
        void challengeFriendsWithLesserScore(Id, int score, const std::string&) override { scores->push_back(score); }
    };
    auto adapter = std::make_unique<Adapter>();
    adapter->scores = &challenges;
    BristlowGameServices facade(std::move(adapter));
    StatisticsManager& statistics = *StatisticsManager::currentStatisticsManager;

    // Three calls must send nothing: this one, before any result; the next, when the 300 belongs
    // to another mode than the default one; and the third, which names BURST_MODE, where a best
    // exists but no challenge follows. The story result of 700 then makes the last call the one
    // that is recorded.
    facade.challengeFriendsWithLesserScore();
    statistics.mergeAndSaveCurrentGameStatistics(finishedGame(300, 3, GAME_MODE::BURST_MODE));
    facade.challengeFriendsWithLesserScore();
    facade.challengeFriendsWithLesserScore(GAME_MODE::BURST_MODE, DifficultyLevel::DEFAULT);
    statistics.mergeAndSaveCurrentGameStatistics(finishedGame(700, 7));
    facade.challengeFriendsWithLesserScore();
    EXPECT_THAT(challenges, ElementsAre(700));
}

} // namespace
} // namespace bristlow
