// The sentences of the clock, time, day and month rules. Each function's name is the key of its translations.
#pragma once

#include "rules/sentences/rule_sentence.h"

namespace bristlow {

// The names are looked up as keys at run time, so renaming a function here means renaming its
// translations too.
RuleSentence getClockwiseMovingClocksCountMatchRowColumnTextCondition();
RuleSentence getAntiClockwiseMovingClocksCountMatchRowColumnTextCondition();
RuleSentence getMovingClocksCountMatchRowColumnTextCondition();
RuleSentence getStoppedClocksCountMatchRowColumnTextCondition();
// This one and the next say what is contained; the four above them word a count.
RuleSentence getFastestMovingClockMatchRowColumnTextCondition();
RuleSentence getSlowestMovingClockMatchRowColumnTextCondition();

RuleSentence getTimeAMCountMatchRowColumnTextCondition();
RuleSentence getTimePMCountMatchRowColumnTextCondition();
RuleSentence getTimeValidCountMatchRowColumnTextCondition();
RuleSentence getTimeInvalidCountMatchRowColumnTextCondition();
// The three comparisons take the time as one total of minutes and show it as hours and minutes.
RuleSentence getTimeLessThanCountMatchRowColumnTextCondition(int totalMinutes);
RuleSentence getTimeGreaterThanCountMatchRowColumnTextCondition(int totalMinutes);
RuleSentence getTimeEqualToCountMatchRowColumnTextCondition(int totalMinutes);

RuleSentence getAscDescTimeMatchRowColumnTextCondition();
RuleSentence getAscDescDaysMatchRowColumnTextCondition();
RuleSentence getAscDescMonthsMatchRowColumnTextCondition();
// Months run from 1 to 12; any other number leaves the ordinal empty.
RuleSentence getSpecificMonthMatchRowColumnTextCondition(int monthToCompare);

} // namespace bristlow
