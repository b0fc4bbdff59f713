// Totals, averages and bests over some of the saved records: one difficulty, one mode or the whole lifetime.
// Nothing is cached, so every answer includes the latest game.
#pragma once

#include "stats/records/difficulty_level_record.h"

namespace bristlow {

/// A best value and where it was reached. A tie goes to the mode, then the difficulty, with the lowest number.
template <class Value>
struct Highest {
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    Value value{};
};

class StatisticsSummary {
public:
    using Records = std::vector<const DifficultyLevelRecord*>;

    virtual ~StatisticsSummary() = default;
    virtual Records records() const = 0;

    // --- Totals. Lengths are in centimetres, times in seconds. ---

    int totalGamesPlayed() const;
    int totalLevelsCleared() const;
    std::int64_t totalScore() const;
    float totalMoustacheLength() const;
    int totalInGameCurrencyCollected() const;
    int totalNumGridsCleared() const;
    int totalNumGridsFailedToClear() const;
    double totalTimePlayed() const;
    double totalTimeGivenToSolveTheGrids() const;
    double actualTimeTakenToClearTheGrids() const;
    Tally<POWERUP_TYPE> powerUpsUsed() const;
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurnedInGame() const;
    Tally<BONUS_TYPE> numTimesBonusEarned() const;
    // Kept by design: nothing in the game calls it.
    Tally<BONUS_TYPE> totalBonusEarnedFactorCount() const;
    int totalPowerUpsUsed() const { return powerUpsUsed().total(); }
    int totalTimesBonusEarned() const { return numTimesBonusEarned().total(); }

    // --- Averages: 0 before the first game, and truncated where they are whole numbers. ---

    // Kept by design: nothing in the game calls it.
    int averageLevelReachedPerGame() const;
    std::int64_t averageScorePerGame() const;
    float averageMoustacheLengthPerGame() const;
    int averageInGameCurrencyCollectedPerGame() const;
    int averageGridsClearedPerGame() const;
    // Kept by design: nothing in the game calls it.
    int averageGridsFailedToClearPerGame() const;
    double averageTimePlayedPerGame() const;
    /// How much of the time allowed was used, 0 to 100.
    double percentageTimeToClearTheGrid() const;

    // --- The best single game. ---

    Highest<int> getHighestTotalLevelsCountOverall() const;
    Highest<std::int64_t> getHighestScoreOverall() const;
    Highest<float> getHighestMoustacheLengthOverall() const;
    Highest<int> getHighestInGameCurrencyCollectedOverall() const;
    Highest<int> getHighestNumGridsClearedOverall() const;
    Highest<int> getHighestNumGridsFailedToClearOverall() const;
    Highest<double> getHighestTimePlayedOverall() const;
    // Kept by design: nothing in the game calls it.
    Highest<int> highestNumBonusClaimedWithoutMissingAnyBonusOverall() const;
    Highest<int> highestScoreWithoutUsingPowerUpOverall() const;

    int highestTotalLevelsCountInGame() const { return getHighestTotalLevelsCountOverall().value; }
    std::int64_t highestScore() const { return getHighestScoreOverall().value; }
    float highestMoustacheLength() const { return getHighestMoustacheLengthOverall().value; }
    int highestInGameCurrencyCollected() const { return getHighestInGameCurrencyCollectedOverall().value; }
    int highestNumGridsCleared() const { return getHighestNumGridsClearedOverall().value; }
    int highestNumGridsFailedToClear() const { return getHighestNumGridsFailedToClearOverall().value; }
    double highestTimePlayed() const { return getHighestTimePlayedOverall().value; }
    int highestNumBonusClaimedWithoutMissingAnyBonus() const
    {
        // Kept by design: nothing in the game calls it.
        return highestNumBonusClaimedWithoutMissingAnyBonusOverall().value;
    }
    int highestScoreWithoutUsingPowerUp() const { return highestScoreWithoutUsingPowerUpOverall().value; }
    int highestTotalPowerUpsUsed() const;
    Tally<POWERUP_TYPE> highestPowerUpsCountAtStartOfGame() const;
};

} // namespace bristlow
