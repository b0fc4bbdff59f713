/*
 * Turns a clock time into rich text. A total in minutes is first split, so 125 becomes hour 2 and
 * minutes 5.
 */
#include "grid/model/clock_time_info.h"

#include "foundation/text/text_util.h"

namespace bristlow {

std::string ClockTimeInfo::getTextForTime() const
{
    return TextUtil::getTimeStringWithCorrectFontTag(hour, minutes);
}

std::string ClockTimeInfo::getTextForTimeInMins(int totalMinutes)
{
    ClockTimeInfo time;
    time.setTotalMinutes(totalMinutes);
    return time.getTextForTime();
}

} // namespace bristlow
