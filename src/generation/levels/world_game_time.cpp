#include "generation/levels/world_game_time.h"

#include "foundation/developer/test_op_combo.h"
#include "rules/core/operator_combination.h"

#include <algorithm>

namespace bristlow {
namespace {

/// The seconds that hold up to and including a limit.
struct Band {
    int upTo;
    int seconds;
};

constexpr int NO_LIMIT = std::numeric_limits<int>::max();
/// By grid number. The hundredth is the story's finale.
constexpr Band STORY_SCHEDULE[] = {{5, 15}, {10, 14}, {20, 13}, {30, 12}, {40, 11}, {55, 10},
                                   {70, 9}, {94, 8},  {97, 7},  {99, 6},  {100, 4}, {NO_LIMIT, 8}};

constexpr int GRID_TIME_2x2_MIN = 4;
constexpr int GRID_TIME_3x3_MIN = 6;
constexpr int GRID_TIME_4x4_MIN = 8;
constexpr int GRID_TIME_5x5_MIN = 10;
/// By grid area.
constexpr Band INFINITY_MINIMA[] = {
    {2 * 2, GRID_TIME_2x2_MIN}, {3 * 3, GRID_TIME_3x3_MIN}, {4 * 4, GRID_TIME_4x4_MIN}, {NO_LIMIT, GRID_TIME_5x5_MIN}};
constexpr int GRIDS_UNTIL_MINIMUM = 250;

int secondsFor(int value, std::span<const Band> bands)
{
    return std::ranges::lower_bound(bands, value, {}, &Band::upTo)->seconds;
}

std::optional<int> overriddenTime()
{
    const auto overrides = TestOpCombo::currentTestOpCombo;
    return overrides && overrides->timePerGrid > 0 ? std::optional(overrides->timePerGrid) : std::nullopt;
}

} // namespace

int WorldGameTime::getTimeForCurrentGrid(const OperatorCombination&, int currentGridNumber, Vec2) const
{
    return overriddenTime().value_or(secondsFor(currentGridNumber, STORY_SCHEDULE));
}

int InfiniteMode_WorldGameTime::getTimeForCurrentGrid(const OperatorCombination& rule, int currentGridNumber,
                                                      Vec2 gridSize) const
{
    const int ownTime = rule.getTimeForCurrentGrid(gridSize);
    const int area = static_cast<int>(gridSize.x) * static_cast<int>(gridSize.y);
    const int slack = std::max(ownTime - secondsFor(area, INFINITY_MINIMA), 0);
    // The division rounds down what is taken away, so the time itself is rounded up.
    const int taken = slack * std::clamp(currentGridNumber, 0, GRIDS_UNTIL_MINIMUM) / GRIDS_UNTIL_MINIMUM;
    return overriddenTime().value_or(ownTime - taken);
}

} // namespace bristlow
