// The player's lifetime statistics, and the lists of qualifying games that some achievements keep.
#pragma once

#include "stats/records/game_mode_statistics.h"

#include <map>

namespace bristlow {

class OverallStatistics : public StatisticsSummary {
public:
    /// The list is shared, not copied.
    explicit OverallStatistics(const std::vector<GameModeStatistics>& modes) : gameModeStatistics_(modes) {}

    Records records() const override;
    /// The lowest possible number for a mode that has no record.
    // Kept by design: nothing in the game calls it.
    std::int64_t getHighestScoreForGameMode(GAME_MODE gameMode) const;
    // Kept by design: nothing in the game calls it.
    GAME_MODE getGameModeForHighestScore() const { return getHighestScoreOverall().gameMode; }

    // --- Achievements' lists. Retrieve one before reading it or adding to it. ---

    void retrieveAchievementValueStore(const std::string& saveKey);
    std::vector<float> getAchievementValues(const std::string& saveKey) const;
    /// Appends a value of at least the minimum, as long as the list has room.
    void saveGreaterThanAchievementMinReqdValue(int minReqdValue, int currentValue, int maxNumberOfValuesToKeep,
                                                const std::string& saveKey);
    /// Only from the save file: the list in memory stays until it is retrieved again.
    static void clearSavedValues(const std::string& saveKey);

private:
    const std::vector<GameModeStatistics>& gameModeStatistics_;
    std::map<std::string, std::vector<float>> achievementValuesStore_;
};

} // namespace bristlow
