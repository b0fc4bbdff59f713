// One world's share of the game in progress.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "stats/tally.h"

#include <cstdint>
#include <string>

namespace bristlow {

struct CurrentGameWorldStatistics {
    std::string worldId;
    std::int64_t totalScore = 0;
    int levelNum = 0;
    /// Centimetres.
    float moustacheLength = 0;
    int inGameCurrencyCollected = 0;
    Tally<POWERUP_TYPE> powerUpsUsed;
    /// The player's own units: gained when positive, spent when negative.
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurned;
    int numGridsCleared = 0;
    int numGridsFailedToClear = 0;
    // Seconds.
    double totalTimePlayed = 0;
    double totalTimeGivenToSolveTheGrids = 0;
    double actualTimeTakenToClearTheGrids = 0;
    Tally<BONUS_TYPE> bonusEarned;
    Tally<BONUS_TYPE> bonusEarnedFactorCount;
    Tally<BONUS_TYPE> bonusMissed;

    int totalPowerUpsUsedInWorld() const { return powerUpsUsed.total(); }
    // Kept by design: nothing in the game calls it.
    int totalBonusEarnedInWorld() const { return bonusEarned.total(); }
    int totalBonusMissedInWorld() const { return bonusMissed.total(); }
    // Kept by design: nothing in the game calls it.
    bool isPowerUpUsedInWorld() const { return totalPowerUpsUsedInWorld() > 0; }
    // Kept by design: nothing in the game calls it.
    bool isBonusMissedInWorld() const { return totalBonusMissedInWorld() > 0; }

    void logAllDetails() const;
};

} // namespace bristlow
