// One time of a clock block, as a value, and how it is shown.
#pragma once

#include <string>
#include <vector>

namespace bristlow {

enum class CLOCK_ANIMATIONS { NONE, ROTATING_INFINITE_CLOCKWISE, ROTATING_INFINITE_ANTI_CLOCKWISE };
enum class TIME_AM_PM { AM, PM };

struct ClockTimeInfo {
    static constexpr int MINUTES_PER_HOUR = 60;

    // Either may be out of range: one rule asks which times are real.
    int hour = 0;
    int minutes = 0;
    /// Seconds for the hands to sweep, or the text to count, up to the time.
    float startUpAnimationTimeDuration = 0.5f;
    /// Seconds for one turn of a turning dial's minute hand.
    float clockAnimationDuration = 1;
    bool showAsText = false;
    /// What a dial does once it has shown its time.
    std::vector<CLOCK_ANIMATIONS> clockAnimations;

    int totalMinutes() const { return hour * MINUTES_PER_HOUR + minutes; }
    void setTotalMinutes(int total)
    {
        hour = total / MINUTES_PER_HOUR;
        minutes = total % MINUTES_PER_HOUR;
    }

    bool isTimeinAM() const { return hour <= 11; }
    TIME_AM_PM getTimeStatus() const { return isTimeinAM() ? TIME_AM_PM::AM : TIME_AM_PM::PM; }
    bool isTimeValid() const { return hour >= 0 && hour <= 23 && minutes >= 0 && minutes < MINUTES_PER_HOUR; }

    /// Rich text in the clock font, such as 13:05.
    std::string getTextForTime() const;
    static std::string getTextForTimeInMins(int totalMinutes);
};

} // namespace bristlow
