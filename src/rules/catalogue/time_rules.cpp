/*
 * Lists the catalogue's rules about clocks, times of day and the calendar. Clock and time-of-day
 * entries come from families, where familyMember stores one status or operator for each line,
 * while the ordering rules and the month rule have classes of their own and use CATALOGUE_RULE.
 * The stored value is copied into the entry's closure, so it is the same at every build, and only
 * the kind and style counts vary with the caller.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/visual/time/calendar_rules.h"
#include "rules/visual/time/clock_rules.h"
#include "rules/visual/time/time_of_day_rules.h"
#include "rules/visual/time/time_rule_ids.h"

namespace bristlow {

// Each line has its own identifier constant, so none of them is a variant of another in this list.
// ruleCatalogue appends the result after the polygon rules and ahead of the animated ones.
CatalogueLines timeRules()
{
    // MovingClocksRule also serves the stopped clocks, through the status NONE, so a change to
    // that class affects all four lines that use it. Either direction of turning has a status of
    // its own, ROTATING_CLOCKWISE_OR_ANTICLOCKWISE, because each line passes a single value and
    // can't pass two. The time comparisons differ by operator type, not by a value, so
    // familyMember makes a separate instantiation for each of the three.
    return {
        familyMember<MovingClocksRule>("MovingClocksCountMatchOperatorCombination",
                                       MOVING_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       CLOCK_ANIMATION_STATUS::ROTATING_CLOCKWISE_OR_ANTICLOCKWISE),
        familyMember<MovingClocksRule>("ClockwiseMovingClocksCountMatchOperatorCombination",
                                       CLOCKWISE_MOVING_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       CLOCK_ANIMATION_STATUS::ROTATING_CLOCKWISE),
        familyMember<MovingClocksRule>("AntiClockwiseMovingClocksCountMatchOperatorCombination",
                                       ANTI_CLOCKWISE_MOVING_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       CLOCK_ANIMATION_STATUS::ROTATING_ANTI_CLOCKWISE),
        familyMember<MovingClocksRule>("StoppedClocksCountMatchOperatorCombination",
                                       STOPPED_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       CLOCK_ANIMATION_STATUS::NONE),
        familyMember<ClockSpeedRule>("FastestMovingClockMatchOperatorCombination",
                                     FASTEST_MOVING_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                     CLOCK_ANIMATION_TIME_STATUS::FASTEST),
        familyMember<ClockSpeedRule>("SlowestMovingClockMatchOperatorCombination",
                                     SLOWING_MOVING_CLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                     CLOCK_ANIMATION_TIME_STATUS::SLOWEST),

        familyMember<HalfOfDayRule>("TimeAMCountMatchOperatorCombination", TIME_AM_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                    TIME_AM_PM::AM),
        familyMember<HalfOfDayRule>("TimePMCountMatchOperatorCombination", TIME_PM_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                    TIME_AM_PM::PM),
        familyMember<TimeValidityRule>("TimeValidCountMatchOperatorCombination",
                                       TIME_VALID_COUNT_MATCH_OPERATOR_COMBINATION_ID, TIME_VALIDATION_STATUS::VALID),
        familyMember<TimeValidityRule>("TimeInvalidCountMatchOperatorCombination",
                                       TIME_INVALID_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       TIME_VALIDATION_STATUS::INVALID),
        familyMember<TimeComparisonRule>("TimeLessThanCountMatchOperatorCombination",
                                         TIME_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         TimeLessThanCountOperator{}),
        familyMember<TimeComparisonRule>("TimeGreaterThanCountMatchOperatorCombination",
                                         TIME_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         TimeGreaterThanCountOperator{}),
        familyMember<TimeComparisonRule>("TimeEqualToCountMatchOperatorCombination",
                                         TIME_EQUAL_TO_COUNT_MATCH_OPERATOR_COMBINATION_ID, TimeEqualToCountOperator{}),

        CATALOGUE_RULE(AscDescTimeMatchOperatorCombination, ASC_DESC_TIME_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(AscDescDaysMatchOperatorCombination, ASC_DESC_DAYS_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(AscDescMonthsMatchOperatorCombination, ASC_DESC_MONTHS_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(SpecificMonthMatchOperatorCombination, SPECIFIC_MONTH_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
