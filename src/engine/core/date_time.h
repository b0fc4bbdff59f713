// A date and time as the save file keeps it: 100 ns ticks since 1 January of year 1.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace bristlow {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DateTime {
    std::int64_t ticks = 0;

    static constexpr DateTime earliest() { return {0}; }
    /// The last tick of year 9999.
    static constexpr DateTime latest() { return {3'155'378'975'999'999'999}; }
    static DateTime of(int year, unsigned month, unsigned day, TimeSpan timeOfDay = {});
    static DateTime fromUnixTime(TimeSpan since1970);

    std::chrono::year_month_day date() const;
    std::chrono::weekday weekday() const;
    TimeSpan timeOfDay() const;
    DateTime startOfDay() const { return *this - timeOfDay(); }

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.count()}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.count()}; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan{ticks - other.ticks}; }
};

/// The wall clock, through the Device port; simulated in tests.
namespace WallClock {
/// In the player's time zone.
DateTime now();
DateTime utcNow();
} // namespace WallClock

} // namespace bristlow
