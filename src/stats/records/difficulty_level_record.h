// What is saved for one mode at one difficulty: its worlds, and the bests of whole games, which may span worlds.
#pragma once

#include "stats/records/world_statistics.h"

#include <vector>

namespace bristlow {

struct DifficultyLevelRecord {
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    std::vector<WorldStatistics> worldStatistics;

    int totalGamesPlayed = 0;
    int highestTotalLevelsCountInGame = 0;
    std::int64_t highestScore = 0;
    float highestMoustacheLength = 0;
    int highestInGameCurrencyCollected = 0;
    /// The most of each aid in any one game.
    Tally<POWERUP_TYPE> highestPowerUpsUsedIndividualCount;
    /// The aids of the one game that used the most in all.
    Tally<POWERUP_TYPE> highestPowerUpsUsedCumulativeCount;
    int highestTotalPowerUpsUsed = 0;
    int highestNumGridsCleared = 0;
    int highestNumGridsFailedToClear = 0;
    double highestTimePlayed = 0;
    int highestNumBonusClaimedWithoutMissingAnyBonus = 0;
    int highestScoreWithoutUsingPowerUp = 0;
    Tally<POWERUP_TYPE> highestPowerUpsCountAtStartOfGame;
};

} // namespace bristlow
