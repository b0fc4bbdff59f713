// The statistics of one mode at one difficulty.
#pragma once

#include "stats/records/statistics_summary.h"

namespace bristlow {

class CurrentGameStatistics;

class DifficultyLevelStatistics : public StatisticsSummary {
public:
    DifficultyLevelRecord record;

    static std::string getKey(GAME_MODE gameMode, DifficultyLevel difficultyLevel, std::string_view suffix);
    static DifficultyLevelStatistics retrieveStatistics(GAME_MODE gameMode, DifficultyLevel difficultyLevel);

    Records records() const override { return {&record}; }
    /// Adds the world when it is not among those loaded at the start.
    WorldStatistics& getWorldStatisticsObjectForId(std::string_view worldId);
    /// Writes only the keys that change. A game of another mode or difficulty is ignored.
    void mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game);
};

} // namespace bristlow
