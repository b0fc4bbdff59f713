// What the clock rules make of the dials and times in a line.
#pragma once

#include "grid/contents/clock_content.h"
#include "rules/visual/comparison.h"

namespace bristlow {

using ClocksContent = ClockTimeDisplayGridBlockContentInfo;

enum class CLOCK_ANIMATION_STATUS {
    ROTATING_CLOCKWISE_OR_ANTICLOCKWISE,
    ROTATING_CLOCKWISE,
    ROTATING_ANTI_CLOCKWISE,
    NONE,
};
enum class TIME_VALIDATION_STATUS { VALID, INVALID };
enum class CLOCK_ANIMATION_TIME_STATUS { FASTEST, SLOWEST, NONE };

/// A block of one dial or time.
std::shared_ptr<ClocksContent> clockContent(ClockTimeInfo clock);

/// The clocks that run as the parameter, a CLOCK_ANIMATION_STATUS, says.
class TimeClockTypeAnimationCountOperator : public PictureCountOperator<ClocksContent> {
public:
    int countOf(const ClockTimeInfo& clock, const Parameter& parameter) const override;
};

/// The times in the half of the day that the parameter, a TIME_AM_PM, names.
class Time_AM_PM_CountOperator : public PictureCountOperator<ClocksContent> {
public:
    int countOf(const ClockTimeInfo& time, const Parameter& parameter) const override;
};

/// The times whose TIME_VALIDATION_STATUS is the parameter.
class TimeValidInvalidCountOperator : public PictureCountOperator<ClocksContent> {
public:
    int countOf(const ClockTimeInfo& time, const Parameter& parameter) const override;
};

/// The times before, after or at the parameter, in minutes since midnight.
using TimeComparisonCountOperator = ComparisonCountOperator<ClocksContent, &ClockTimeInfo::totalMinutes>;
using TimeLessThanCountOperator = Comparing<TimeComparisonCountOperator, NUMBER_STATUS::LESS_THAN>;
using TimeGreaterThanCountOperator = Comparing<TimeComparisonCountOperator, NUMBER_STATUS::GREATER_THAN>;
using TimeEqualToCountOperator = Comparing<TimeComparisonCountOperator, NUMBER_STATUS::EQUAL_TO>;

/// The NUMBERS_ORDER of the blocks' first times.
class TimeOrderOperator : public GroupOperator<ClocksContent> {
public:
    int resultOfGroup(const Values& blocks, const Parameter&) const override;
};

/// The parameter, FASTEST or SLOWEST, for a colour that holds that clock of the whole grid; else NONE.
class ClockAnimationFastestSlowestWholeGridOperator : public BaseOperator {
public:
    Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                              const GridBlockMatrix& grid) const override;
};

} // namespace bristlow
