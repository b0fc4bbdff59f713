// An older form of one game's running statistics, with no split by world. The game no longer uses it.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "engine/scene/component.h"
#include "foundation/settings/game_mode.h"
#include "stats/tally.h"

#include <cstdint>
#include <vector>

namespace bristlow::legacy {

// Takes its figures in two separate ways: the owner writes the plain fields, while the mark
// methods feed the tallies and runs. Neither side updates the other, so raising `totalScore` or
// `numGridsCleared` does not extend a run; `markScoreChanged` and `gridClearedSuccessfully` must
// be called as well.
class CurrentGameStatistics_old : public Component {
public:
    /// Noted when the component starts.
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;

    // The owner writes these.
    std::int64_t totalScore = 0;
    int levelNum = 0;
    float moustacheLength = 0;
    int inGameCurrencyCollected = 0;
    int numGridsCleared = 0;
    double totalTimePlayed = 0;
    double totalTimeGivenToSolveTheGrids = 0;
    double actualTimeTakenToClearTheGrids = 0;
    int numTimesContinueGameOptionShownToPlayer = 0;
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurned;

    Tally<POWERUP_TYPE> powerUpsUsed;
    // Set and not added to, unlike the other tallies that the methods fill.
    Tally<POWERUP_TYPE> powerUpsCountAtStartOfGame;
    Tally<BONUS_TYPE> bonusEarned;
    // Adds up the counts passed with the claims, where `bonusEarned` notes only the claims
    // themselves.
    Tally<BONUS_TYPE> bonusEarnedFactorCount;
    Tally<BONUS_TYPE> bonusMissed;

    // Runs that have ended; `gameOver` ends those still open.
    std::vector<int> gridsClearedConsecutivelyWithoutUsingPowerUp;
    // Points gained within each chain, not total scores.
    std::vector<int> scoreChainsWithoutUsingPowerUp;
    std::vector<int> bonusClaimedCountChainsWithoutMissingAnyBonus;

    void gridClearedSuccessfully() { ++gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_; }
    void markPowerUpUsed(POWERUP_TYPE powerUp);
    void markPowerUpAvailableCountAtStartOfGame(POWERUP_TYPE powerUp, int count);
    // Takes the whole score so far, not the points just won; the gain is worked out from where the
    // chain began.
    void markScoreChanged(int currentScore);
    void markBonusUsed(BONUS_TYPE type, int count);
    void markBonusMissed(BONUS_TYPE type);
    void gameOver();

    int highestNumGridsClearedWithoutUsingPowerUp() const;
    int highestScoreWithoutUsingPowerUp() const;
    int highestNumBonusClaimedWithoutMissingAnyBonus() const;
    int totalPowerUpsUsedInGame() const { return powerUpsUsed.total(); }
    int totalBonusEarnedInGame() const { return bonusEarned.total(); }
    int totalBonusMissedInGame() const { return bonusMissed.total(); }
    // Looks only at what `markPowerUpUsed` has noted; `powerUpsEarnedOrBurned` plays no part.
    bool isPowerUpUsedInGame() const { return totalPowerUpsUsedInGame() > 0; }
    bool isBonusMissedInGame() const { return totalBonusMissedInGame() > 0; }

private:
    void onStart() override;
    void addAndClearGridsClearedConsecutivelyWithoutUsingAids();

    int gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_ = 0;
    int currentBonusClaimedCountChainWithoutMissingAnyBonus_ = 0;
    int currentChainScoreWithoutUsingPowerUp_ = 0;
    // The score at which the open chain began. It starts at 0, so the first chain counts from the
    // beginning of the game.
    int lastScoreChainBeginValueWithoutUsingPowerUp_ = 0;
    // Stays set until the next score change, which is what clears it; clearing a grid does not.
    bool powerUpUsedInCurrentGrid_ = false;
};

} // namespace bristlow::legacy
