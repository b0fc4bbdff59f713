// The proficiency of every finished game, oldest first, for the track-record graph and the news.
#pragma once

#include <vector>

namespace bristlow {

class CurrentGameStatistics;

namespace ProficiencyTracker {

/// Saved in the clear.
inline constexpr const char* ALL_PROFICIENCIES_SAVE_KEY = "ALL_PROFICIENCIES_SAVE_KEY";

std::vector<float> getAllSavedProficiencies();
void saveAllProficiencies(const std::vector<float>& values);
/// After the game's merge: the rating counts its grids among the lifetime's.
void addProficiencyStat(const CurrentGameStatistics& game);
/// Reads the history now, at the start, so that even the first game's end only adds to it.
void keepSavedProficiencies();

/// Each value weighs half as much as the next better one, so one bad game does little harm.
float getProficiencyWeightedAverage(std::vector<float> values);
/// One average for each of the newest groups of games, oldest first. Only the last group may be incomplete.
std::vector<float> getProficiencyWeightedAverageDataPoints(const std::vector<float>& allProficiencies,
                                                           int maxDatapoints, int groupSize);
std::vector<float> getProficiencyGraphDataPoints(int maxDatapoints, int groupSize);

} // namespace ProficiencyTracker

} // namespace bristlow
