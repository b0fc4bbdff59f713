// Everything counted during one game. Callers keep game-wide counters; this splits them by world.
#pragma once

#include "engine/scene/component.h"
#include "foundation/settings/game_mode.h"
#include "stats/game/current_game_world_statistics.h"

#include <deque>
#include <string_view>
#include <vector>

namespace bristlow {

class CurrentGameStatistics : public Component {
public:
    // These three are noted when the component starts.
    std::string startWorldId;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    GAME_MODE currentGameMode = GAME_MODE::STORY_MODE;

    /// In order of first use.
    std::deque<CurrentGameWorldStatistics> worldStatistics;
    Tally<POWERUP_TYPE> powerUpsCountAtStartOfGame;
    int numTimesContinueGameOptionShownToPlayer = 0;
    bool isNewWorldUnlockedInGameSession = false;

    // Runs that have ended; `gameOver` ends those still open.
    std::vector<int> gridsClearedConsecutivelyWithoutUsingPowerUp;
    std::vector<int> scoreChainsWithoutUsingPowerUp;
    std::vector<int> bonusClaimedCountChainsWithoutMissingAnyBonus;

    // --- Game-wide values. A setter gives the current world what the other worlds have not got, or else 0. ---

    std::int64_t totalScore() const { return sum(&Share::totalScore); }
    float moustacheLength() const { return sum(&Share::moustacheLength); }
    int inGameCurrencyCollected() const { return sum(&Share::inGameCurrencyCollected); }
    int numGridsCleared() const { return sum(&Share::numGridsCleared); }
    int numGridsFailedToClear() const { return sum(&Share::numGridsFailedToClear); }
    double totalTimePlayed() const { return sum(&Share::totalTimePlayed); }
    double totalTimeGivenToSolveTheGrids() const { return sum(&Share::totalTimeGivenToSolveTheGrids); }
    double actualTimeTakenToClearTheGrids() const { return sum(&Share::actualTimeTakenToClearTheGrids); }

    void setTotalScore(std::int64_t score);
    void setMoustacheLength(float centimetres);
    void setInGameCurrencyCollected(int diamonds);
    void setNumGridsCleared(int grids);
    void setNumGridsFailedToClear(int grids);
    void setTotalTimePlayed(double seconds);
    void setTotalTimeGivenToSolveTheGrids(double seconds);
    void setActualTimeTakenToClearTheGrids(double seconds);
    /// The one share that may be negative.
    void setUserEarnedOrBurnedPowerUpCountInStatistics(POWERUP_TYPE powerUpType, int count);

    int totalLevelsCountInGame() const { return sum(&Share::levelNum); }
    Tally<POWERUP_TYPE> powerUpsUsed() const { return sum(&Share::powerUpsUsed); }
    Tally<POWERUP_TYPE> powerUpsEarnedOrBurned() const { return sum(&Share::powerUpsEarnedOrBurned); }
    Tally<BONUS_TYPE> bonusEarned() const { return sum(&Share::bonusEarned); }
    Tally<BONUS_TYPE> bonusEarnedFactorCount() const { return sum(&Share::bonusEarnedFactorCount); }
    Tally<BONUS_TYPE> bonusMissed() const { return sum(&Share::bonusMissed); }

    int getPowerUpsEarnedOrBurned(POWERUP_TYPE powerUpType) const { return powerUpsEarnedOrBurned()[powerUpType]; }
    int totalPowerUpsUsedInGame() const { return powerUpsUsed().total(); }
    int totalBonusEarnedInGame() const { return bonusEarned().total(); }
    int totalBonusMissedInGame() const { return bonusMissed().total(); }
    // Kept by design: nothing in the game calls it.
    bool isPowerUpUsedInGame() const { return totalPowerUpsUsedInGame() > 0; }
    // Kept by design: nothing in the game calls it.
    bool isBonusMissedInGame() const { return totalBonusMissedInGame() > 0; }

    // Kept by design: nothing in the game calls it.
    int highestNumGridsClearedWithoutUsingPowerUp() const;
    int highestScoreWithoutUsingPowerUp() const;
    int highestNumBonusClaimedWithoutMissingAnyBonus() const;

    // --- Single worlds. ---

    /// In the current world.
    int levelNum() const;
    void setLevelNum(int level);
    int getCurrentWorldGridCount() const;
    /// -1 for a world not played in this game.
    int getLevelNumReachedInWorldWithWorldId(std::string_view worldId) const;
    const CurrentGameWorldStatistics* getWorldStatisticsObjectForId(std::string_view worldId) const;
    CurrentGameWorldStatistics& getWorldStatisticsObjectOrCreateNewForId(std::string_view worldId);
    CurrentGameWorldStatistics& getWorldStatisticsObjectForCurrentWorld();

    // --- Events. ---

    /// After a cleared grid's points were added.
    void markScoreChanged(int currentScore);
    void markPowerUpUsed(POWERUP_TYPE powerUp);
    void markPowerUpAvailableCountAtStartOfGame(POWERUP_TYPE powerUp, int count);
    /// `count` is what the bonus gave: points, aid units or diamonds.
    void markBonusUsed(BONUS_TYPE type, int count);
    void markBonusMissed(BONUS_TYPE type);
    /// All that a correct swipe changes in the modes where each grid has its own clock.
    void markTimedGridCleared(float maxTime, float timeLeft);
    /// Only lengthens the run of grids cleared without an aid.
    void gridClearedSuccessfully();
    /// For a wrong swipe. A time-out is not a failed grid.
    void gridFailedToClear();
    void gameOver();

    void logAllDetails() const;

protected:
    void onStart() override;

private:
    using Share = CurrentGameWorldStatistics;

    template <class Value>
    Value sum(Value Share::*field) const
    {
        return sumOf(worldStatistics, field);
    }
    template <class Value>
    void setGameWide(Value Share::*field, Value value);
    std::string currentWorldId() const;
    void addAndClearGridsClearedConsecutivelyWithoutUsingAids();

    int gridsClearedConsecutivelyWithoutUsingPowerUpCurrentCount_ = 0;
    int lastScoreChainBeginValueWithoutUsingPowerUp_ = 0;
    int currentChainScoreWithoutUsingPowerUp_ = 0;
    int currentBonusClaimedCountChainWithoutMissingAnyBonus_ = 0;
    bool powerUpUsedInCurrentGrid_ = false;
};

} // namespace bristlow
