// An earlier way to time a grid, generous with a rule's first three outings. The worlds' schedules have replaced it.
#pragma once

#include "engine/core/geometry.h"
#include "foundation/settings/game_mode.h"

#include <array>
#include <optional>

namespace bristlow {

class OperatorCombination;

namespace UseCountTiming {

// The last level of each grid size, on the hard difficulty level.
inline constexpr int MAX_HARD_LEVEL_FOR_2_X_2_GRID = 1;
inline constexpr int MAX_HARD_LEVEL_FOR_3_X_3_GRID = 4;
inline constexpr int MAX_HARD_LEVEL_FOR_4_X_4_GRID = 8;
inline constexpr int MAX_HARD_LEVEL_FOR_5_X_5_GRID = 12;
inline constexpr std::array MAX_HARD_LEVEL_BY_GRID_SIZE{MAX_HARD_LEVEL_FOR_2_X_2_GRID, MAX_HARD_LEVEL_FOR_3_X_3_GRID,
                                                        MAX_HARD_LEVEL_FOR_4_X_4_GRID, MAX_HARD_LEVEL_FOR_5_X_5_GRID};

struct TimeRange {
    float minTime = 0;
    float maxTime = 0;
};
/// For grids of up to 4, 9, 16 and 25 blocks.
using TimeRanges = std::array<TimeRange, 4>;

/// Nothing from the fourth outing on.
std::optional<int> getTimeWhileNew(int uses);
int getTimeOnceFamiliar(int numOperators, int currentLevelNum, DifficultyLevel difficultyLevel, Vec2 gridSize,
                        const TimeRanges& times);

int getOperatorUsedCount(const OperatorCombination& rule);
void markOperatorUsed(const OperatorCombination& rule);
bool isOperatorUsedBefore(const OperatorCombination& rule);
int getNumOperatorsUsedInCombination(const OperatorCombination& rule);
/// Nothing for a familiar rule, and for arithmetic.
std::optional<int> getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed(const OperatorCombination& rule);
float normalizeHardLevelTimeToAppropriateLevelTime(float hardLevelTime, DifficultyLevel difficultyLevel);
/// Also marks the rule as used.
// Kept by design: nothing in the game calls it.
int getTimeForCurrentMatchCase(const OperatorCombination& rule, int currentLevelNum, DifficultyLevel difficultyLevel,
                               Vec2 gridSize, const TimeRanges& times);

} // namespace UseCountTiming

} // namespace bristlow
