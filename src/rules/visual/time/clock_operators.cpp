/*
 * Judges clocks and times for the rules about them. Most operators look at one clock at a time and
 * compare a property of it with the number in the parameter, so a parameter without a number
 * matches nothing. The order operator reads one time per block instead, and the fastest or slowest
 * operator first searches the whole grid and then checks which groups hold the time it found.
 */
#include "rules/visual/time/clock_operators.h"

#include "rules/core/operators/numeric_operators.h"

#include <algorithm>

namespace bristlow {
namespace {

using ClockLists = std::vector<ValueOf<ClocksContent>>;

/// A clock's time is the seconds that its minute hand takes for a turn.
std::vector<float> timesOf(const ClockLists& blocks)
{
    // Flattens the blocks into one list, so a block with several clocks adds several times and an
    // empty one adds none.
    std::vector<float> times;
    for (const auto& clocks : blocks)
        for (const ClockTimeInfo& clock : clocks)
            times.push_back(clock.clockAnimationDuration);
    return times;
}

std::vector<float> timesOf(const GridBlockMatrix& grid)
{
    return timesOf(OperatorUtil::extractValues<ClocksContent>({grid.begin(), grid.end()}));
}

std::optional<float> getFastestTimeInWholeGrid(const GridBlockMatrix& grid)
{
    const std::vector<float> times = timesOf(grid);
    // The smallest duration belongs to the fastest hand. A grid without clocks has to be caught
    // first, because std::ranges::min needs at least one element.
    return times.empty() ? std::nullopt : std::optional(std::ranges::min(times));
}

std::optional<float> getSlowestTimeInWholeGrid(const GridBlockMatrix& grid)
{
    const std::vector<float> times = timesOf(grid);
    return times.empty() ? std::nullopt : std::optional(std::ranges::max(times));
}

} // namespace

std::shared_ptr<ClocksContent> clockContent(ClockTimeInfo clock)
{
    auto content = std::make_shared<ClocksContent>(std::vector{std::move(clock)});
    content->maxColumns = 1;
    return content;
}

int TimeClockTypeAnimationCountOperator::countOf(const ClockTimeInfo& clock, const Parameter& parameter) const
{
    using enum CLOCK_ANIMATION_STATUS;
    // The two directions are looked up separately, so a clock with both animations counts as
    // clockwise, as anticlockwise and as either, but not as NONE.
    const auto runs = [&](CLOCK_ANIMATIONS way) { return std::ranges::count(clock.clockAnimations, way) > 0; };
    const bool forwards = runs(CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE);
    const bool backwards = runs(CLOCK_ANIMATIONS::ROTATING_INFINITE_ANTI_CLOCKWISE);
    // A missing number becomes -1, which none of the cases has, and ends in the default.
    switch (numberIn(parameter).value_or(-1)) {
    case codeOf(ROTATING_CLOCKWISE_OR_ANTICLOCKWISE): return forwards || backwards;
    case codeOf(ROTATING_CLOCKWISE): return forwards;
    case codeOf(ROTATING_ANTI_CLOCKWISE): return backwards;
    case codeOf(NONE): return !forwards && !backwards;
    default: return 0;
    }
}

int Time_AM_PM_CountOperator::countOf(const ClockTimeInfo& time, const Parameter& parameter) const
{
    return numberIn(parameter) == codeOf(time.getTimeStatus());
}

int TimeValidInvalidCountOperator::countOf(const ClockTimeInfo& time, const Parameter& parameter) const
{
    using enum TIME_VALIDATION_STATUS;
    return numberIn(parameter) == codeOf(time.isTimeValid() ? VALID : INVALID);
}

int TimeOrderOperator::resultOfGroup(const Values& blocks, const Parameter&) const
{
    std::vector<int> minutes;
    // A block without a time stands in as 0, that is midnight, so that the list keeps one entry
    // per block. Any further times in a block are ignored.
    for (const Value& times : blocks)
        minutes.push_back(times.empty() ? 0 : times.front().totalMinutes());
    return codeOf(NumbersOrderOperator::getOrderOfNumbers(minutes, false));
}

Results ClockAnimationFastestSlowestWholeGridOperator::getOperatorResult(const Blocks& blocks,
                                                                         const Parameters& parameters,
                                                                         const GridBlockMatrix& grid) const
{
    using enum CLOCK_ANIMATION_TIME_STATUS;
    const auto wanted = numberIn(OperatorUtil::getCurrentOperatorAdditonalInfo(parameters, chainedIndex()));
    // Stays empty when the parameter is neither FASTEST nor SLOWEST or the grid has no clocks, and
    // each group then results in NONE.
    std::optional<float> wantedTime;
    if (wanted == codeOf(FASTEST))
        wantedTime = getFastestTimeInWholeGrid(grid);
    else if (wanted == codeOf(SLOWEST))
        wantedTime = getSlowestTimeInWholeGrid(grid);
    // Comparing floats exactly works here because the wanted time is one of the stored durations,
    // not a calculated one. Ties all count: if two groups each hold a clock of 2 seconds and that
    // is the grid's minimum, both give FASTEST.
    return OperatorUtil::resultsPerStyle<ClocksContent>(blocks, [&](const ClockLists& group) {
        return wantedTime && std::ranges::count(timesOf(group), *wantedTime) > 0 ? *wanted : codeOf(NONE);
    });
}

} // namespace bristlow
