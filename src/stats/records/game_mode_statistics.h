// The statistics of one game mode, over all its difficulties.
#pragma once

#include "stats/records/difficulty_level_statistics.h"

namespace bristlow {

class GameModeStatistics : public StatisticsSummary {
public:
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    /// By numeric value, which puts DEFAULT last.
    std::vector<DifficultyLevelStatistics> difficultyLevelStatistics;

    static GameModeStatistics retrieveStatistics(GAME_MODE gameMode);

    Records records() const override;
    const DifficultyLevelStatistics* getStatisticsForDifficultyLevel(DifficultyLevel level) const;
    DifficultyLevelStatistics& getDifficultyLevelStatisticsObjectForDifficultyLevel(DifficultyLevel level);
    // Kept by design: nothing in the game calls it.
    DifficultyLevel getDifficultyLevelForHighestScore() const { return getHighestScoreOverall().difficultyLevel; }
    /// The lowest possible number for a difficulty that has no record.
    // Kept by design: nothing in the game calls it.
    std::int64_t getHighestScoreForDifficultyLevel(DifficultyLevel level) const;
    /// A game of another mode is ignored.
    void mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game);
};

} // namespace bristlow
