/*
 * Collects the counts of one game in a share for each world. Game-wide getters add the shares up,
 * and the setters turn a game-wide value back into the share of the current world, which is
 * created on first use. Beside the shares it follows three kinds of runs: grids and points gained
 * without an aid, and bonuses claimed without a miss. Events lengthen or end a run, ended runs go
 * into the public lists, and gameOver adds those still open, so the highest values are complete
 * only after it.
 */
#include "stats/game/current_game_statistics.h"

#include "foundation/notifications/notification_center.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "stats/counters/session_statistics.h"

#include <algorithm>

namespace bristlow {

namespace {

int longestOf(const std::vector<int>& runs)
{
    // The maximum of an empty range is undefined, so a game without ended runs gives 0.
    return runs.empty() ? 0 : std::ranges::max(runs);
}

} // namespace

void CurrentGameStatistics::onStart()
{
    difficultyLevel = Settings::currentDifficultyLevel();
    currentGameMode = Settings::currentGameMode;
    startWorldId = currentWorldId();
    SessionStatistics::markNewGameStarted();
    SynchronousNotificationCenter::registerForNotification(*this, World::NEW_WORLD_UNLOCKED_NOTIFICATION,
                                                           [this] { isNewWorldUnlockedInGameSession = true; });
}

// Without a world in progress the counts go to the start world. In onStart that means startWorldId
// keeps the value it had.
std::string CurrentGameStatistics::currentWorldId() const
{
    const auto& worlds = WorldsManager::currentWorldsManager;
    return worlds && worlds->currentWorldInProgress ? worlds->currentWorldInProgress->getWorldId() : startWorldId;
}

// Say world A holds 300 and the current world B holds 50. Setting 420 gives B 120. Setting 250
// would give B -50, so B gets 0 and the game-wide value reads 300, not 250.
template <class Value>
void CurrentGameStatistics::setGameWide(Value Share::*field, Value value)
{
    Value& share = getWorldStatisticsObjectForCurrentWorld().*field;
    // Emptied before the sum, so that the sum covers the other worlds only.
    share = 0;
    const Value others = sum(field);
    share = std::max(Value{}, value - others);
}

void CurrentGameStatistics::setTotalScore(std::int64_t score)
{
    setGameWide(&Share::totalScore, score);
}

void CurrentGameStatistics::setMoustacheLength(float centimetres)
{
    setGameWide(&Share::moustacheLength, centimetres);
}

void CurrentGameStatistics::setInGameCurrencyCollected(int diamonds)
{
    setGameWide(&Share::inGameCurrencyCollected, diamonds);
}

void CurrentGameStatistics::setNumGridsCleared(int grids)
{
    setGameWide(&Share::numGridsCleared, grids);
}

void CurrentGameStatistics::setNumGridsFailedToClear(int grids)
{
    setGameWide(&Share::numGridsFailedToClear, grids);
}

void CurrentGameStatistics::setTotalTimePlayed(double seconds)
{
    setGameWide(&Share::totalTimePlayed, seconds);
}

void CurrentGameStatistics::setTotalTimeGivenToSolveTheGrids(double seconds)
{
    setGameWide(&Share::totalTimeGivenToSolveTheGrids, seconds);
}

void CurrentGameStatistics::setActualTimeTakenToClearTheGrids(double seconds)
{
    setGameWide(&Share::actualTimeTakenToClearTheGrids, seconds);
}

void CurrentGameStatistics::setUserEarnedOrBurnedPowerUpCountInStatistics(POWERUP_TYPE powerUpType, int count)
{
    // Adds the difference without a lower limit: with 5 counted in an earlier world and a new
    // count of 3, the current world gets -2.
    const int change = count - getPowerUpsEarnedOrBurned(powerUpType);
    getWorldStatisticsObjectForCurrentWorld().powerUpsEarnedOrBurned.add(powerUpType, change);
}

int CurrentGameStatistics::highestNumGridsClearedWithoutUsingPowerUp() const
{
    return longestOf(gridsClearedConsecutivelyWithoutUsingPowerUp);
}

int CurrentGameStatistics::highestScoreWithoutUsingPowerUp() const
{
    return longestOf(scoreChainsWithoutUsingPowerUp);
}

int CurrentGameStatistics::highestNumBonusClaimedWithoutMissingAnyBonus() const
{
    return longestOf(bonusClaimedCountChainsWithoutMissingAnyBonus);
}

int CurrentGameStatistics::levelNum() const
{
    // Looks the share up without creating one, as a mere question must not add a world to the
    // game.
    const Share* share = getWorldStatisticsObjectForId(currentWorldId());
    return share ? share->levelNum : 0;
}

void CurrentGameStatistics::setLevelNum(int level)
{
    getWorldStatisticsObjectForCurrentWorld().levelNum = level;
}

int CurrentGameStatistics::getCurrentWorldGridCount() const
{
    const Share* share = getWorldStatisticsObjectForId(currentWorldId());
    return share ? share->numGridsCleared : 0;
}

int CurrentGameStatistics::getLevelNumReachedInWorldWithWorldId(std::string_view worldId) const
{
    const Share* share = getWorldStatisticsObjectForId(worldId);
    return share ? share->levelNum : -1;
}

const CurrentGameWorldStatistics* CurrentGameStatistics::getWorldStatisticsObjectForId(std::string_view worldId) const
{
    const auto share = std::ranges::find(worldStatistics, worldId, &Share::worldId);
    return share == worldStatistics.end() ? nullptr : &*share;
}

CurrentGameWorldStatistics& CurrentGameStatistics::getWorldStatisticsObjectOrCreateNewForId(std::string_view worldId)
{
    const auto share = std::ranges::find(worldStatistics, worldId, &Share::worldId);
    // Growing a deque at its end leaves references to its elements valid, so shares handed out
    // earlier survive a new world.
    return share == worldStatistics.end() ? worldStatistics.emplace_back(Share{std::string(worldId)}) : *share;
}

CurrentGameWorldStatistics& CurrentGameStatistics::getWorldStatisticsObjectForCurrentWorld()
{
    return getWorldStatisticsObjectOrCreateNewForId(currentWorldId());
}

void CurrentGameStatistics::markScoreChanged(int currentScore)
{
    // The points of a grid cleared with an aid belong to no chain.
    if (std::exchange(powerUpUsedInCurrentGrid_, false)) {
        // From a score of 0, reaching 100 makes a chain of 100. An aid is then used and its grid
        // brings the score to 160: the 100 is recorded and the next chain starts at 160, so a
        // later score of 200 makes it 40.
        lastScoreChainBeginValueWithoutUsingPowerUp_ = currentScore;
        scoreChainsWithoutUsingPowerUp.push_back(currentChainScoreWithoutUsingPowerUp_);
    } else {
        currentChainScoreWithoutUsingPowerUp_ = currentScore - lastScoreChainBeginValueWithoutUsingPowerUp_;
    }
}

// Ends the run of grids at once, but only flags the score chain, because the points of this grid
// arrive later with markScoreChanged. A second aid in the same grid finds the run at 0 and records
// nothing more.
void CurrentGameStatistics::markPowerUpUsed(POWERUP_TYPE powerUp)
{
    getWorldStatisticsObjectForCurrentWorld().powerUpsUsed.add(powerUp);
    addAndClearGridsClearedConsecutivelyWithoutUsingAids();
    powerUpUsedInCurrentGrid_ = true;
}

void CurrentGameStatistics::markPowerUpAvailableCountAtStartOfGame(POWERUP_TYPE powerUp, int count)
{
    powerUpsCountAtStartOfGame.set(powerUp, count);
}

void CurrentGameStatistics::markBonusUsed(BONUS_TYPE type, int count)
{
    Share& share = getWorldStatisticsObjectForCurrentWorld();
    // One tally counts the claims, the other what they gave: a bonus worth 50 adds 1 here and 50
    // below.
    share.bonusEarned.add(type);
    share.bonusEarnedFactorCount.add(type, count);
    ++currentBonusClaimedCountChainWithoutMissingAnyBonus_;
}

void CurrentGameStatistics::markBonusMissed(BONUS_TYPE type)
{
    getWorldStatisticsObjectForCurrentWorld().bonusMissed.add(type);
    bonusClaimedCountChainsWithoutMissingAnyBonus.push_back(
        std::exchange(currentBonusClaimedCountChainWithoutMissingAnyBonus_, 0));
}

void CurrentGameStatistics::markTimedGridCleared(float maxTime, float timeLeft)
{
    setNumGridsCleared(numGridsCleared() + 1);
    setTotalTimeGivenToSolveTheGrids(totalTimeGivenToSolveTheGrids() + maxTime);
    // The time used, not the time left: a limit of 10 with 3.5 left adds 6.5.
    setActualTimeTakenToClearTheGrids(actualTimeTakenToClearTheGrids() + (maxTime - timeLeft));
    gridClearedSuccessfully();
}

void CurrentGameStatistics::gridClearedSuccessfully()
{
    ++gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_;
}

void CurrentGameStatistics::gridFailedToClear()
{
    // Reads the game-wide count and sets it one higher, which puts the extra grid in the current
    // world's share. The score chain goes on.
    setNumGridsFailedToClear(numGridsFailedToClear() + 1);
    addAndClearGridsClearedConsecutivelyWithoutUsingAids();
}

void CurrentGameStatistics::addAndClearGridsClearedConsecutivelyWithoutUsingAids()
{
    // Takes the run and resets it in one step. Runs of 0 are left out, so two failures in a row
    // record only one run.
    if (const int run = std::exchange(gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_, 0); run > 0)
        gridsClearedConsecutivelyWithoutUsingPowerUp.push_back(run);
}

// Call it once for each game: the score and bonus counters keep their values, so a second call
// would record them again.
void CurrentGameStatistics::gameOver()
{
    scoreChainsWithoutUsingPowerUp.push_back(currentChainScoreWithoutUsingPowerUp_);
    bonusClaimedCountChainsWithoutMissingAnyBonus.push_back(currentBonusClaimedCountChainWithoutMissingAnyBonus_);
    addAndClearGridsClearedConsecutivelyWithoutUsingAids();
}

} // namespace bristlow
