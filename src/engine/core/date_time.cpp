/*
 * Turns calendar dates into tick counts and back by way of whole days since 1 January of year 1,
 * and reads the time through the device port.
 */
#include "engine/core/date_time.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"

namespace bristlow {
namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = year(1) / January / 1;

sys_days dayOf(DateTime time)
{
    // Floors rather than truncates, so that the last tick before midnight still belongs to the day
    // it ends.
    return FIRST_DAY + floor<days>(TimeSpan{time.ticks});
}

} // namespace

DateTime DateTime::of(int year, unsigned month, unsigned day, TimeSpan timeOfDay)
{
    // A day past the month's end runs on: 31 February 2023 becomes 3 March.
    const sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    return earliest() + (date - FIRST_DAY) + timeOfDay;
}

DateTime DateTime::fromUnixTime(TimeSpan since1970)
{
    return of(1970, 1, 1) + since1970;
}

year_month_day DateTime::date() const
{
    return dayOf(*this);
}

weekday DateTime::weekday() const
{
    return dayOf(*this);
}

TimeSpan DateTime::timeOfDay() const
{
    return TimeSpan{ticks} % days(1);
}

DateTime WallClock::now()
{
    return utcNow() + ports().device->utcOffset();
}

DateTime WallClock::utcNow()
{
    return ports().device->utcNow();
}

} // namespace bristlow
