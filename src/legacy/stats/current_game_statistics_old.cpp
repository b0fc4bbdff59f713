/*
 * Splits a game into runs: grids cleared and points gained between power-ups, and bonuses claimed
 * between misses. Each kind has an open counter that grows with events and is added to a list when
 * its run ends. `gameOver` adds those still open, so the highest values take in the last runs only
 * after it.
 */
#include "legacy/stats/current_game_statistics_old.h"

#include "foundation/settings/settings.h"
#include "stats/counters/session_statistics.h"

#include <algorithm>
#include <utility>

namespace bristlow::legacy {
namespace {

int longest(const std::vector<int>& runs)
{
    // A run of points can be negative if the score falls; the floor of 0 makes a list holding only
    // -5 give 0.
    return runs.empty() ? 0 : std::max(0, std::ranges::max(runs));
}

} // namespace

void CurrentGameStatistics_old::onStart()
{
    difficultyLevel = Settings::currentDifficultyLevel();
    gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_ = 0;
    SessionStatistics::markNewGameStarted();
}

void CurrentGameStatistics_old::markPowerUpUsed(POWERUP_TYPE powerUp)
{
    powerUpsUsed.add(powerUp);
    addAndClearGridsClearedConsecutivelyWithoutUsingAids();
    // The run of grids has already ended, but the run of points ends only at the next
    // `markScoreChanged`, which reads this flag.
    powerUpUsedInCurrentGrid_ = true;
}

void CurrentGameStatistics_old::addAndClearGridsClearedConsecutivelyWithoutUsingAids()
{
    // Empty runs are left out, so a second power-up straight after the first adds nothing.
    if (const int run = std::exchange(gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_, 0); run > 0)
        gridsClearedConsecutivelyWithoutUsingPowerUp.push_back(run);
}

void CurrentGameStatistics_old::markPowerUpAvailableCountAtStartOfGame(POWERUP_TYPE powerUp, int count)
{
    powerUpsCountAtStartOfGame.set(powerUp, count);
}

void CurrentGameStatistics_old::markScoreChanged(int currentScore)
{
    // Reading the flag also clears it, so the next change extends a new chain. With scores of 100
    // and 250, a power-up, then 400 and 450, the stored chain is 250 and the new one, counted from
    // 400, stands at 50.
    if (std::exchange(powerUpUsedInCurrentGrid_, false)) {
        lastScoreChainBeginValueWithoutUsingPowerUp_ = currentScore;
        scoreChainsWithoutUsingPowerUp.push_back(currentChainScoreWithoutUsingPowerUp_);
    } else {
        currentChainScoreWithoutUsingPowerUp_ = currentScore - lastScoreChainBeginValueWithoutUsingPowerUp_;
    }
}

void CurrentGameStatistics_old::markBonusUsed(BONUS_TYPE type, int count)
{
    bonusEarned.add(type);
    bonusEarnedFactorCount.add(type, count);
    // The chain grows by one for each claim, whatever `count` is.
    ++currentBonusClaimedCountChainWithoutMissingAnyBonus_;
}

void CurrentGameStatistics_old::markBonusMissed(BONUS_TYPE type)
{
    bonusMissed.add(type);
    // Unlike runs of grids, empty chains are stored: two misses in a row add a 0.
    bonusClaimedCountChainsWithoutMissingAnyBonus.push_back(
        std::exchange(currentBonusClaimedCountChainWithoutMissingAnyBonus_, 0));
}

void CurrentGameStatistics_old::gameOver()
{
    // Call this once per game: the score and bonus counters are not reset here, so a second call
    // would store them again.
    scoreChainsWithoutUsingPowerUp.push_back(currentChainScoreWithoutUsingPowerUp_);
    bonusClaimedCountChainsWithoutMissingAnyBonus.push_back(currentBonusClaimedCountChainWithoutMissingAnyBonus_);
    addAndClearGridsClearedConsecutivelyWithoutUsingAids();
}

int CurrentGameStatistics_old::highestNumGridsClearedWithoutUsingPowerUp() const
{
    return longest(gridsClearedConsecutivelyWithoutUsingPowerUp);
}

int CurrentGameStatistics_old::highestScoreWithoutUsingPowerUp() const
{
    return longest(scoreChainsWithoutUsingPowerUp);
}

int CurrentGameStatistics_old::highestNumBonusClaimedWithoutMissingAnyBonus() const
{
    return longest(bonusClaimedCountChainsWithoutMissingAnyBonus);
}

} // namespace bristlow::legacy
