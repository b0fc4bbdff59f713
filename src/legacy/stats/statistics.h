// An older form of the saved statistics, which the game no longer uses: one record for each difficulty level, with
// no modes and no worlds. Its keys differ from today's, so the two never meet.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "foundation/settings/game_mode.h"
#include "stats/records/per_game.h"
#include "stats/tally.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bristlow {
class CurrentGameStatistics;
}

namespace bristlow::legacy {

struct Statistics {
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    int totalGamesPlayed = 0;
    int totalLevelsCleared = 0;
    int highestLevelReached = 0;
    std::int64_t totalScore = 0;
    std::int64_t highestScore = 0;
    float totalMoustacheLength = 0;
    float highestMoustacheLength = 0;
    int totalInGameCurrencyCollected = 0;
    int highestInGameCurrencyCollected = 0;
    Tally<POWERUP_TYPE> powerUpsUsed;
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurnedInGame;
    /// The most of each aid in any one game.
    Tally<POWERUP_TYPE> highestPowerUpsUsedIndividualCount;
    /// The aids of the one game that used the most in all.
    Tally<POWERUP_TYPE> highestPowerUpsUsedCumulativeCount;
    int totalNumGridsCleared = 0;
    int highestNumGridsCleared = 0;
    double totalTimePlayed = 0;
    double highestTimePlayed = 0;
    double totalTimeGivenToSolveTheGrids = 0;
    double actualTimeTakenToClearTheGrids = 0;
    Tally<BONUS_TYPE> numTimesBonusEarned;
    Tally<BONUS_TYPE> totalBonusEarnedFactorCount;
    int highestNumBonusClaimedWithoutMissingAnyBonus = 0;
    int highestScoreWithoutUsingPowerUp = 0;
    Tally<POWERUP_TYPE> highestPowerUpsCountAtStartOfGame;

    static std::string getKey(DifficultyLevel difficultLevel, std::string_view suffix, std::string_view prefix = {});
    static Statistics retrieveStatistics(DifficultyLevel difficultyLevel);
    /// Writes only the keys that change. A game of another difficulty level is ignored.
    void mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& currentGameStats);

    int averageLevelReachedPerGame() const { return average(totalLevelsCleared); }
    std::int64_t averageScorePerGame() const { return average(totalScore); }
    float averageMoustacheLengthPerGame() const { return average(totalMoustacheLength); }
    int averageInGameCurrencyCollectedPerGame() const { return average(totalInGameCurrencyCollected); }
    int averageGridsClearedPerGame() const { return average(totalNumGridsCleared); }
    double averageTimePlayedPerGame() const { return average(totalTimePlayed); }
    double percentageTimeToClearTheGrid() const;
    int highestTotalPowerUpsUsed() const { return highestPowerUpsUsedCumulativeCount.total(); }

private:
    template <class Number>
    Number average(Number total) const
    {
        return perGame(total, totalGamesPlayed);
    }
};

} // namespace bristlow::legacy
