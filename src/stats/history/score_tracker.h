// The score of every finished game, oldest first, for the track-record graph.
#pragma once

#include "foundation/settings/game_mode.h"

#include <vector>

namespace bristlow {

class CurrentGameStatistics;

struct ScoreGraphDataPoint {
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    int score = 0;

    bool operator==(const ScoreGraphDataPoint&) const = default;
};

namespace ScoreTracker {

// Three parallel arrays, saved in the clear.
inline constexpr const char* ALL_SCORE_VALUES_SAVE_KEY = "ALL_SCORE_VALUES_SAVE_KEY";
inline constexpr const char* ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY = "ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY";
inline constexpr const char* ALL_SCORE_GAME_MODES_SAVE_KEY = "ALL_SCORE_GAME_MODES_SAVE_KEY";

/// Empty when the scores and the difficulties do not pair up.
std::vector<ScoreGraphDataPoint> getAllSavedScores();
void saveAllScores(const std::vector<ScoreGraphDataPoint>& points);
void addScoreStat(const CurrentGameStatistics& game);
/// Reads the history now, at the start, so that even the first game's end only adds to it.
void keepSavedScores();
/// The newest points, still oldest first.
std::vector<ScoreGraphDataPoint> getScoreDataPoints(const std::vector<ScoreGraphDataPoint>& allScores,
                                                    int maxDatapoints);
std::vector<ScoreGraphDataPoint> getScoreGraphDataPoints(int maxDatapoints);

} // namespace ScoreTracker

} // namespace bristlow
