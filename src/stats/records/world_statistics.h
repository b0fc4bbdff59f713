// The saved totals and bests of one world, in one mode and at one difficulty.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "foundation/settings/game_mode.h"
#include "stats/tally.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bristlow {

struct CurrentGameWorldStatistics;

struct WorldStatistics {
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    std::string worldId;

    int totalGamesPlayedInvolvingThisWorld = 0;
    int totalLevelsClearedInWorld = 0;
    int highestLevelReachedInWorld = 0;
    std::int64_t totalScoreInWorld = 0;
    std::int64_t highestScoreInWorld = 0;
    float totalMoustacheLengthInWorld = 0;
    float highestMoustacheLengthInWorld = 0;
    int totalInGameCurrencyCollectedInWorld = 0;
    int highestInGameCurrencyCollectedInWorld = 0;
    Tally<POWERUP_TYPE> powerUpsUsedCountInWorld;
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurnedInGameInWorld;
    /// The most of each aid in any one game.
    Tally<POWERUP_TYPE> highestPowerUpsUsedIndividualCountInWorld;
    /// The aids of the one game that used the most in all.
    Tally<POWERUP_TYPE> highestPowerUpsUsedCumulativeCountInWorld;
    int totalNumGridsClearedInWorld = 0;
    int highestNumGridsClearedInWorld = 0;
    int totalNumGridsFailedToClearInWorld = 0;
    int highestNumGridsFailedToClearInWorld = 0;
    double totalTimePlayedInWorld = 0;
    double highestTimePlayedInWorld = 0;
    double totalTimeGivenToSolveTheGridsInWorld = 0;
    double actualTimeTakenToClearTheGridsInWorld = 0;
    Tally<BONUS_TYPE> numTimesBonusEarnedInWorld;
    Tally<BONUS_TYPE> totalBonusEarnedFactorCountInWorld;

    static std::string getKey(GAME_MODE gameMode, std::string_view worldId, DifficultyLevel difficultyLevel,
                              std::string_view suffix);
    static WorldStatistics retrieveStatistics(GAME_MODE gameMode, DifficultyLevel difficultyLevel,
                                              std::string_view worldId);
    /// Writes only the keys that change. Another world's share is ignored.
    void mergeAndSaveCurrentGameStatistics(const CurrentGameWorldStatistics& share);

    // Kept by design: nothing in the game calls it.
    int averageLevelReachedPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    std::int64_t averageScorePerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    float averageMoustacheLengthPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    int averageInGameCurrencyCollectedPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    int averageGridsClearedPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    int averageGridsFailedToClearPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    double averageTimePlayedPerGameInWorld() const;
    // Kept by design: nothing in the game calls it.
    double percentageTimeToClearTheGridInWorld() const;
    // Kept by design: nothing in the game calls it.
    int highestTotalPowerUpsUsedInWorld() const { return highestPowerUpsUsedCumulativeCountInWorld.total(); }
};

} // namespace bristlow
