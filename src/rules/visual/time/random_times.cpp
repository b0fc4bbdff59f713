/*
 * Draws random clock times, as ready ClockTimeInfo values or as plain numbers. Random::range()
 * leaves out its upper bound, so 1 to 12 gives at most 11. drawTimeInRelation() counts on what
 * drawTimeToCompare() yields: a multiple of five, at least two hours after midnight.
 */
#include "rules/visual/time/random_times.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"

#include <algorithm>
#include <numeric>

namespace bristlow {
namespace {

constexpr int HOUR = ClockTimeInfo::MINUTES_PER_HOUR;
constexpr int MIDDAY_HOUR = 12;
constexpr int HOURS_PER_DAY = 24;

bool toss()
{
    return Util::getProbabilityBoolValue(50);
}

/// Between the two, both included, and then rounded down to five minutes.
int drawRoundMinutes(int earliest, int latest)
{
    constexpr int STEP = 5;
    return Random::range(earliest, latest + 1) / STEP * STEP;
}

} // namespace

void setClockStyleValue(ClockTimeInfo& time, CLOCK_STYLE clocksStyle)
{
    time.showAsText = clocksStyle == CLOCK_STYLE::CLOCK_TEXT_MIXED ? toss() : clocksStyle == CLOCK_STYLE::TEXT_ONLY;
}

int drawMinutesPastTheHour()
{
    // 58 rounds down to 55, so the result stays below the hour.
    return drawRoundMinutes(0, 58);
}

int drawHourBeforeMidday()
{
    return Random::range(1, MIDDAY_HOUR);
}

ClockTimeInfo drawMorningOrEveningTime()
{
    const int minutes = drawMinutesPastTheHour();
    const int halfOfDay = toss() ? 0 : MIDDAY_HOUR;
    // Gives hours 1 to 11 or 13 to 23.
    return {.hour = halfOfDay + drawHourBeforeMidday(), .minutes = minutes, .showAsText = true};
}

ClockTimeInfo drawValidOrInvalidTime()
{
    if (toss()) {
        const int minutes = drawMinutesPastTheHour();
        return {.hour = Random::range(0, HOURS_PER_DAY), .minutes = minutes, .showAsText = true};
    }
    // Both coins are tossed; real minutes need an impossible hour, so that the time is wrong somewhere.
    const bool hasRealHour = toss();
    // The toss stands first so that it is made even when its result is dropped. A real hour thus
    // always gets minutes from 61 to 70, such as 07:65, while hour 24 or 25 gets either kind.
    const bool hasRealMinutes = toss() && !hasRealHour;
    const int hour = hasRealHour ? Random::range(0, HOURS_PER_DAY) : HOURS_PER_DAY + Random::range(0, 2);
    const int minutes = hasRealMinutes ? drawMinutesPastTheHour() : HOUR + Random::range(1, 11);
    return {.hour = hour, .minutes = minutes, .showAsText = true};
}

int drawTimeToCompare()
{
    return drawRoundMinutes(2 * HOUR, 10 * HOUR);
}

int drawTimeInRelation(NUMBER_STATUS relation, int compared)
{
    constexpr int NEAREST = HOUR / 2;
    constexpr int REACH = 2 * HOUR;
    if (relation == NUMBER_STATUS::LESS_THAN)
        return drawRoundMinutes(compared - REACH, compared - NEAREST);
    // Rounding down keeps the half hour only because compared is a multiple of five: 121 + 30 =
    // 151 would become 150. From 02:00 the draw reaches 11:55, from 10:00 it can reach 12:00.
    if (relation == NUMBER_STATUS::GREATER_THAN)
        return drawRoundMinutes(compared + NEAREST, std::max(MIDDAY_HOUR * HOUR - 1, compared + REACH));
    return compared;
}

std::vector<int> drawTimesInOrder(int count)
{
    constexpr int QUARTER = HOUR / 4;
    constexpr int DISTANCES = 9;
    const int middle = Random::range(4, 9) * HOUR;
    std::vector<int> distances(DISTANCES);
    std::iota(distances.begin(), distances.end(), 0);
    std::vector<int> times;
    while (std::ssize(times) < count && !distances.empty()) {
        // A distance is used once, on one side only, so no time repeats. With a middle of 360,
        // distances 3, 0 and 5 may give 315, 360 and 435.
        const auto drawn = distances.begin() + Random::range(0, static_cast<int>(distances.size()));
        const int distance = *drawn;
        distances.erase(drawn);
        times.push_back(middle + distance * (toss() ? -QUARTER : QUARTER));
    }
    std::ranges::sort(times);
    return times;
}

} // namespace bristlow
