/*
 * Picks the seconds for a grid by how often its rule has been used: fixed times for the first
 * three outings, then a time that falls with the level. The count is stored under the rule's
 * identifier, so variants that share one also share the count. getTimeForCurrentMatchCase joins
 * both paths and raises the count.
 */
#include "rules/core/use_count_timing.h"

#include "foundation/storage/z_player_prefs.h"
#include "rules/core/operator_combination.h"

#include <algorithm>
#include <cmath>

namespace bristlow::UseCountTiming {
namespace {

/// Falls from the longest time on a size's first level to the shortest on its last.
float timeByLevel(int level, DifficultyLevel difficultyLevel, int blocks, const TimeRanges& times)
{
    constexpr std::array MOST_BLOCKS{4, 9, 16, 25};
    constexpr int LAST_LEVEL_WHEN_HARDER = 10;
    const auto size = std::ranges::lower_bound(MOST_BLOCKS, blocks) - MOST_BLOCKS.begin();
    // More than 25 blocks match no size, so this must return before the arrays are indexed.
    if (size == std::ssize(times))
        return 0;
    const bool isDefault = difficultyLevel == DifficultyLevel::DEFAULT;
    // On the default difficulty each hard level spans two levels. For 3x3 the range runs from 2 *
    // 1 + 1 = 3 to 2 * 4 = 8, so level 3 gets the longest time and level 8 the shortest. The other
    // difficulties use 0 to 10 for every size.
    const int first = isDefault && size > 0 ? 2 * MAX_HARD_LEVEL_BY_GRID_SIZE[size - 1] + 1 : 0;
    const int last = isDefault ? 2 * MAX_HARD_LEVEL_BY_GRID_SIZE[size] : LAST_LEVEL_WHEN_HARDER;
    const float progress = static_cast<float>(level - first) / static_cast<float>(last - first);
    // A level outside the range of its grid size gets the nearest end instead of a time beyond the
    // limits.
    return mix(times[size].maxTime, times[size].minTime, std::clamp(progress, 0.f, 1.f));
}

} // namespace

int getOperatorUsedCount(const OperatorCombination& rule)
{
    return ZPlayerPrefs::GetInt(rule.traits().id);
}

void markOperatorUsed(const OperatorCombination& rule)
{
    ZPlayerPrefs::SetInt(rule.traits().id, getOperatorUsedCount(rule) + 1);
}

bool isOperatorUsedBefore(const OperatorCombination& rule)
{
    return getOperatorUsedCount(rule) > 0;
}

int getNumOperatorsUsedInCombination(const OperatorCombination& rule)
{
    return (rule.leftOperator ? 1 : 0) + (rule.rightOperator ? 1 : 0) + (rule.topOperator ? 1 : 0);
}

std::optional<int> getTimeWhileNew(int uses)
{
    constexpr std::array FIRST_OUTINGS{150, 100, 50};
    // Uses 0, 1 and 2 give 150, 100 and 50 seconds.
    if (uses < 0 || uses >= std::ssize(FIRST_OUTINGS))
        return std::nullopt;
    return FIRST_OUTINGS[uses];
}

std::optional<int> getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed(const OperatorCombination& rule)
{
    return rule.showsOperatorSymbols() ? std::nullopt : getTimeWhileNew(getOperatorUsedCount(rule));
}

float normalizeHardLevelTimeToAppropriateLevelTime(float hardLevelTime, DifficultyLevel difficultyLevel)
{
    // The default level adds one and a half times the time, but at most 5 seconds: 2 becomes 5,
    // and 10 becomes 15.
    return hardLevelTime + (difficultyLevel == DifficultyLevel::DEFAULT ? std::min(5.f, 1.5f * hardLevelTime) : 0);
}

int getTimeOnceFamiliar(int numOperators, int currentLevelNum, DifficultyLevel difficultyLevel, Vec2 gridSize,
                        const TimeRanges& times)
{
    constexpr float SHARE_WITH_FEWER_CHAINS = 0.67f;
    const int blocks = static_cast<int>(gridSize.x) * static_cast<int>(gridSize.y);
    float seconds = normalizeHardLevelTimeToAppropriateLevelTime(
        timeByLevel(currentLevelNum, difficultyLevel, blocks, times), difficultyLevel);
    if (numOperators < 3)
        seconds *= SHARE_WITH_FEWER_CHAINS;
    // Rounds to the nearest second where a plain cast would cut off: 10.8 gives 11.
    return static_cast<int>(std::nearbyint(seconds));
}

int getTimeForCurrentMatchCase(const OperatorCombination& rule, int currentLevelNum, DifficultyLevel difficultyLevel,
                               Vec2 gridSize, const TimeRanges& times)
{
    // The count must be read before it is raised, or a first outing would get 100 seconds instead
    // of 150.
    const std::optional<int> whileNew = getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed(rule);
    markOperatorUsed(rule);
    return whileNew.value_or(
        getTimeOnceFamiliar(getNumOperatorsUsedInCombination(rule), currentLevelNum, difficultyLevel, gridSize, times));
}

} // namespace bristlow::UseCountTiming
