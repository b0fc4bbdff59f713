/*
 * Checks the older statistics: the records saved per difficulty and the runs kept during one game.
 * Finished games are merged into a record, which saves them, and the record is read again after a
 * restart to show that the values come from storage. The other part feeds an older game component
 * with events and looks at how its runs are cut.
 */
#include "foundation/storage/z_player_prefs.h"
#include "legacy/stats/current_game_statistics_old.h"
#include "legacy/stats/statistics.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"

namespace bristlow::legacy {
namespace {

using enum POWERUP_TYPE;
using testing::ElementsAre;
using Aids = Tally<POWERUP_TYPE>;

class OlderStatisticsTest : public GameTest {
protected:
    // Plays a whole game through its events and ends it. The scene owns the component, so the
    // reference is good for as long as the scene keeps it.
    CurrentGameStatistics& finishedGame(int score, int level, const std::vector<POWERUP_TYPE>& aids)
    {
        auto& game = sceneRoot().addChild("Game").add<CurrentGameStatistics>();
        step();
        game.setTotalScore(score);
        game.setLevelNum(level);
        // Read back later as 25 percent of the time used: (10 - 7.5) / 10.
        game.markTimedGridCleared(10, 7.5f);
        game.markBonusUsed(BONUS_TYPE::SCORE_ADD_BONUS, 50);
        for (const POWERUP_TYPE aid : aids)
            game.markPowerUpUsed(aid);
        game.gameOver();
        return game;
    }
};

TEST_F(OlderStatisticsTest, GamesRoundTripUnderKeysOfTheirOwn)
{
    auto record = Statistics::retrieveStatistics(DifficultyLevel::DEFAULT);
    record.mergeAndSaveCurrentGameStatistics(finishedGame(500, 4, {TIME_FREEZE, TIME_FREEZE}));
    record.mergeAndSaveCurrentGameStatistics(finishedGame(201, 7, {TIME_FREEZE, TIME_ADD, TWO_HINT}));
    restart();

    const auto read = Statistics::retrieveStatistics(DifficultyLevel::DEFAULT);
    // Averages are cut to whole numbers: 701 / 2 gives 350, and for the levels 11 / 2 gives 5.
    EXPECT_EQ(read.averageScorePerGame(), 350);
    EXPECT_EQ(read.highestScore, 500);
    EXPECT_EQ(read.averageLevelReachedPerGame(), 5);
    EXPECT_EQ(read.highestLevelReached, 7);
    EXPECT_DOUBLE_EQ(read.percentageTimeToClearTheGrid(), 25);
    // The individual counts keep the best of a single game for each aid, hence 2 for TIME_FREEZE.
    // The cumulative ones keep the whole tally of the game with the most aids, here the second
    // with three against two, hence 1.
    EXPECT_EQ(read.highestPowerUpsUsedIndividualCount, (Aids{{TIME_FREEZE, 2}, {TIME_ADD, 1}, {TWO_HINT, 1}}));
    EXPECT_EQ(read.highestPowerUpsUsedCumulativeCount, (Aids{{TIME_FREEZE, 1}, {TIME_ADD, 1}, {TWO_HINT, 1}}));

    // The keys are spelled out because saved data depends on them: difficulty first, then the item
    // and its suffix. These are sums over both games, 2 + 1 freezes and 50 + 50 bonus points. The
    // current manager must see none of it.
    EXPECT_EQ(ZPlayerPrefs::GetInt("DEFAULTTOTAL_NUM_GAMES_PLAYED"), 2);
    EXPECT_EQ(ZPlayerPrefs::GetInt("DEFAULTTIME_FREEZEPOWERUP_USED_NUM_SUFFIX"), 3);
    EXPECT_EQ(ZPlayerPrefs::GetInt("DEFAULTSCORE_ADD_BONUSNUM_TIMES_BONUS_EARNED_FACTOR_COUNT"), 100);
    EXPECT_EQ(StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed(), 0);
}

TEST_F(OlderStatisticsTest, AGameOfAnotherDifficultyIsIgnored)
{
    // The difficulty setting is left alone, so the game is not a HARD one. Merging it must change
    // neither the record in memory nor the saved one.
    auto record = Statistics::retrieveStatistics(DifficultyLevel::HARD);
    record.mergeAndSaveCurrentGameStatistics(finishedGame(500, 4, {}));
    EXPECT_EQ(record.totalGamesPlayed, 0);
    EXPECT_EQ(Statistics::retrieveStatistics(DifficultyLevel::HARD).totalScore, 0);
}

TEST_F(OlderStatisticsTest, AnAidOrAMissedBonusEndsARun)
{
    auto& game = sceneRoot().add<CurrentGameStatistics_old>();
    step();
    for (const int score : {100, 250, 400, 420, 450}) {
        // The aid comes before the third grid is cleared, so the runs are two grids and then
        // three. The score run restarts at 400: the first is worth 250, the second 450 - 400 = 50,
        // and the points of the aided grid belong to neither.
        if (score == 400)
            game.markPowerUpUsed(TWO_HINT);
        game.gridClearedSuccessfully();
        game.markScoreChanged(score);
    }
    game.markBonusUsed(BONUS_TYPE::SCORE_ADD_BONUS, 50);
    // The miss closes a run of one claimed bonus and opens an empty one, which is still listed as
    // 0 once the game is over.
    game.markBonusMissed(BONUS_TYPE::SCORE_ADD_BONUS);
    game.gameOver();

    EXPECT_THAT(game.gridsClearedConsecutivelyWithoutUsingPowerUp, ElementsAre(2, 3));
    EXPECT_THAT(game.scoreChainsWithoutUsingPowerUp, ElementsAre(250, 50));
    EXPECT_THAT(game.bonusClaimedCountChainsWithoutMissingAnyBonus, ElementsAre(1, 0));
    EXPECT_EQ(game.highestScoreWithoutUsingPowerUp(), 250);
}

} // namespace
} // namespace bristlow::legacy
