// The times that the clock rules put in their blocks. They are round, and far enough apart to be read at a glance.
#pragma once

#include "grid/model/clock_time_info.h"
#include "rules/core/number_codes.h"

namespace bristlow {

enum class CLOCK_STYLE { CLOCK_ONLY, TEXT_ONLY, CLOCK_TEXT_MIXED };

/// Makes the time a dial or a text; the mixed style tosses a coin for it.
void setClockStyleValue(ClockTimeInfo& time, CLOCK_STYLE clocksStyle);

/// A multiple of five.
int drawMinutesPastTheHour();
/// From 1 to 11.
int drawHourBeforeMidday();

// These two are shown as text.

/// Never in the hour after midnight or after midday, which players would argue about.
ClockTimeInfo drawMorningOrEveningTime();
/// Half of them have an impossible hour, impossible minutes, or both.
ClockTimeInfo drawValidOrInvalidTime();

// These are minutes since midnight.

/// From 02:00 to 10:00.
int drawTimeToCompare();
/// Unless it is equal, it is at least half an hour away.
int drawTimeInRelation(NUMBER_STATUS relation, int compared);
/// Different quarter hours within two hours of one hour of the morning, earliest first. At most nine.
std::vector<int> drawTimesInOrder(int count);

} // namespace bristlow
