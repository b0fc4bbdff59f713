/*
 * Feeds one running game's statistics by hand and checks how they are split by world and cut into
 * runs. The fixture builds a single CurrentGameStatistics in the scene, and enter() switches the
 * world that later figures are credited to. Setters take totals for the whole game, from which
 * each world's share is worked out. Runs still open at the end are closed by gameOver(), so the
 * tests call it before reading the lists.
 */
#include "foundation/notifications/notification_center.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_test.h"

namespace bristlow {
namespace {

using enum POWERUP_TYPE;
using testing::ElementsAre;

class CurrentGameTest : public StatisticsTest {
protected:
    // Member initialisers run before this body, so the component is already in the scene when
    // mode, difficulty and world are set. Keep step() last: the game is expected to have noted
    // these values, so they must be in place by then.
    CurrentGameTest()
    {
        Settings::currentGameMode = GAME_MODE::INFINITY_MODE;
        Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
        WorldsManager::currentWorldsManager->resetWorldsManager(GAME_MODE::INFINITY_MODE);
        enter(BASIC_WORLD_ID);
        step();
    }

    static void enter(const std::string& worldId)
    {
        WorldsManager& worlds = *WorldsManager::currentWorldsManager;
        worlds.currentWorldInProgress = worlds.getWorldForId(worldId);
    }

    void clearGrids(int count)
    {
        for (int i = 0; i < count; ++i)
            game.markTimedGridCleared(10, 7.5);
    }

    CurrentGameStatistics& game = sceneRoot().addChild("Game").add<CurrentGameStatistics>();
};

TEST_F(CurrentGameTest, NotesHowTheGameStartedAndWhetherAWorldWasUnlocked)
{
    EXPECT_EQ(game.currentGameMode, GAME_MODE::INFINITY_MODE);
    EXPECT_EQ(game.difficultyLevel, DifficultyLevel::HARD);
    EXPECT_EQ(game.startWorldId, BASIC_WORLD_ID);
    EXPECT_EQ(SessionStatistics::currentSessionStatistics->numGamesInCurrentSession, 1);

    EXPECT_FALSE(game.isNewWorldUnlockedInGameSession);
    SynchronousNotificationCenter::dispatchNotification(World::NEW_WORLD_UNLOCKED_NOTIFICATION);
    EXPECT_TRUE(game.isNewWorldUnlockedInGameSession);
}

TEST_F(CurrentGameTest, GameWideCountersAreSplitByWorld)
{
    game.setTotalScore(500);
    game.setInGameCurrencyCollected(9);
    game.setLevelNum(4);
    game.setUserEarnedOrBurnedPowerUpCountInStatistics(TWO_HINT, 1);
    clearGrids(3);

    enter(CIRCLES_WORLD_ID);
    game.setTotalScore(700);
    game.setTotalScore(800);
    game.setInGameCurrencyCollected(4);
    game.setLevelNum(2);
    game.setUserEarnedOrBurnedPowerUpCountInStatistics(TWO_HINT, -2);
    clearGrids(1);

    const auto& circles = *game.getWorldStatisticsObjectForId(CIRCLES_WORLD_ID);
    // The world's share is the game's total less what it was on entering: 800 - 500 = 300. The 700
    // in between is not added on top.
    EXPECT_EQ(circles.totalScore, 300);
    // A total that drops from 9 to 4 gives a share of 0, not -5. The power-up balance below may go
    // negative: -2 - 1 = -3.
    EXPECT_EQ(circles.inGameCurrencyCollected, 0);
    EXPECT_EQ(circles.powerUpsEarnedOrBurned[TWO_HINT], -3);
    EXPECT_EQ(game.totalScore(), 800);
    EXPECT_EQ(game.getCurrentWorldGridCount(), 1);
    EXPECT_EQ(game.totalTimeGivenToSolveTheGrids(), 40);
    // The second figure given for a grid is the time left, so each takes 10 - 7.5 = 2.5 and four
    // take 10.
    EXPECT_EQ(game.actualTimeTakenToClearTheGrids(), 10);
    EXPECT_EQ(game.levelNum(), 2);
    // Levels reached in each world are added, 4 + 2. A world that was not entered reports -1.
    EXPECT_EQ(game.totalLevelsCountInGame(), 6);
    EXPECT_EQ(game.getLevelNumReachedInWorldWithWorldId(TIME_WORLD_ID), -1);
}

TEST_F(CurrentGameTest, AidsAndMistakesEndRunsOfGridsAndPoints)
{
    clearGrids(4);
    game.markScoreChanged(400);
    game.markPowerUpUsed(TIME_ADD);
    game.markPowerUpUsed(TIME_ADD);
    game.markScoreChanged(1400);
    clearGrids(2);
    game.markScoreChanged(1900);
    game.gridFailedToClear();
    EXPECT_EQ(game.highestScoreWithoutUsingPowerUp(), 400) << "the open chain does not count yet";

    game.gameOver();
    EXPECT_THAT(game.gridsClearedConsecutivelyWithoutUsingPowerUp, ElementsAre(4, 2));
    // The second chain runs from 1400 to 1900. The step from 400 to 1400 follows an aid and
    // belongs to neither chain, and the second aid in a row adds no empty one.
    EXPECT_THAT(game.scoreChainsWithoutUsingPowerUp, ElementsAre(400, 500));
    EXPECT_EQ(game.numGridsFailedToClear(), 1);
    EXPECT_EQ(game.totalPowerUpsUsedInGame(), 2);
}

TEST_F(CurrentGameTest, AMissedBonusEndsTheRunOfBonuses)
{
    constexpr auto BONUS = BONUS_TYPE::SCORE_ADD_BONUS;
    for (const bool claimed : {false, true, true, true, false, true, true}) {
        if (claimed)
            game.markBonusUsed(BONUS, 50);
        else
            game.markBonusMissed(BONUS);
    }
    game.gameOver();

    // A miss closes the run even when it is empty, hence the leading 0. The last run of 2 is
    // closed by gameOver().
    EXPECT_THAT(game.bonusClaimedCountChainsWithoutMissingAnyBonus, ElementsAre(0, 3, 2));
    EXPECT_EQ(game.bonusEarnedFactorCount()[BONUS], 250);
    EXPECT_EQ(game.totalBonusMissedInGame(), 2);
}

} // namespace
} // namespace bristlow
