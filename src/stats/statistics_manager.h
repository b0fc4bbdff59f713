// Owns all that the game remembers of past play, and works out from it how many aids the player has.
#pragma once

#include "engine/scene/component.h"
#include "stats/counters/analytic_statistics.h"
#include "stats/counters/shop_statistics.h"
#include "stats/records/overall_statistics.h"

namespace bristlow {

class StatisticsManager : public Component {
public:
    static inline Handle<StatisticsManager> currentStatisticsManager;
    static constexpr const char* INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY =
        "INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY";

    OverallStatistics& getOverAllStatistics() { return overallStatistics_; }
    ShopStatistics& getShopStatistics() { return shopStatistics_; }
    AnalyticStatistics& getAnalyticStatistics() { return analyticStatistics_; }
    const GameModeStatistics* getStatisticsForGameMode(GAME_MODE gameMode) const;
    const DifficultyLevelStatistics* getStatisticsForGameModeAndDifficultyLevel(GAME_MODE gameMode,
                                                                                DifficultyLevel level) const;

    /// At game over, before the histories and the achievements look at the totals.
    void mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game);

    /// What a game in progress spends or gains only shows here after its merge.
    Tally<POWERUP_TYPE> getPowerUpsAvailableToUse() const;
    int getNumPowerUpsAvailableToUse(POWERUP_TYPE type) const { return getPowerUpsAvailableToUse()[type]; }
    static int getInitialPowerUpCountGivenToUserOneTimeAtStart(POWERUP_TYPE type);
    /// A player who was once given more than today's welcome gift keeps it.
    static int getInitialPowerUpCountToUseForCalculations(POWERUP_TYPE type);

protected:
    void onCreate() override;

private:
    std::vector<GameModeStatistics> gameModeStatistics_;
    OverallStatistics overallStatistics_{gameModeStatistics_};
    ShopStatistics shopStatistics_;
    AnalyticStatistics analyticStatistics_;
};

} // namespace bristlow
