/*
 * Builds the sentences of the clock, time, day and month rules, each as a key with its English
 * fragments. The key is __func__, so renaming a function also changes the key under which its
 * translations are looked up. Most sentences are fixed; the three time comparisons and the month
 * sentence put in a value, formatted by the two helpers at the top. The value stands in a fragment
 * and never in the key, so the key is the same for every value.
 */
#include "rules/sentences/clock_sentences.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "grid/model/clock_time_info.h"

#include <fmt/core.h>

#include <array>

namespace bristlow {
namespace {

/// Such as 02:05.
std::string getTimeStringForMinutes(int totalMinutes)
{
    // The split into hour and minutes is left to ClockTimeInfo; nothing here checks the range of
    // the total.
    ClockTimeInfo time;
    time.setTotalMinutes(totalMinutes);
    // Both parts are padded to two digits, so hour 9 and minutes 5 read 09:05. The no-break call
    // comes last and so covers the whole time, font tag included.
    return TextUtil::getNoBreakText(
        TextUtil::getNumericTextWithCorrectFontTag(fmt::format("{:02}:{:02}", time.hour, time.minutes)));
}

/// The month's ordinal; empty unless it is from 1 to 12.
std::string getNumberStringForMonth(int number)
{
    // The place in the list is the month's number less one: 3 picks "Third". The entries are keys
    // for the localization, not the words shown.
    constexpr std::array KEYS{"First",   "Second", "Third", "Fourth", "Fifth",    "Sixth",
                              "Seventh", "Eighth", "Ninth", "Tenth",  "Eleventh", "Twelfth"};
    // Keeps the index below within the list: 0 would reach before its start and 13 past its end.
    // std::ssize is signed, so the comparison with an int is a signed one.
    if (number < 1 || number > std::ssize(KEYS))
        return {};
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(KEYS[number - 1]);
}

} // namespace

RuleSentence getClockwiseMovingClocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Clocks "), "Running in ", highlight("Clockwise Direction ")}};
}

RuleSentence getAntiClockwiseMovingClocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Clocks "), "Running in ", highlight("Anticlockwise Direction ")}};
}

RuleSentence getMovingClocksCountMatchRowColumnTextCondition()
{
    // Covers both directions, unlike the two sentences above, and says so in a bracket that is
    // kept on one line.
    return {__func__,
            {"Count of ", highlight("Clocks "), "which are ", highlight("Running "),
             TextUtil::getNoBreakText("(clockwise or anticlockwise) ")}};
}

RuleSentence getStoppedClocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Clocks "), "which are ", highlight("Stopped ")}};
}

RuleSentence getFastestMovingClockMatchRowColumnTextCondition()
{
    // Speaks of what is contained, not of a count, since only one clock can be the fastest.
    return {__func__,
            {"Contains the ", highlight("Clock "), "which is ", highlight("Running"), " the ", highlight("Fastest")}};
}

RuleSentence getSlowestMovingClockMatchRowColumnTextCondition()
{
    return {__func__,
            {"Contains the ", highlight("Clock "), "which is ", highlight("Running"), " the ", highlight("Slowest")}};
}

RuleSentence getTimeAMCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Times "), "which are ", highlight("Before Midday "), "(AM) "}};
}

RuleSentence getTimePMCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Times "), "which are ", highlight("After Midday "), "(PM) "}};
}

RuleSentence getTimeValidCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Times "), "which are ", highlight("Valid ")}};
}

RuleSentence getTimeInvalidCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Times "), "which are ", highlight("Invalid ")}};
}

RuleSentence getTimeLessThanCountMatchRowColumnTextCondition(int totalMinutes)
{
    return {__func__,
            {"Count of ", highlight("Times "), "which are ", highlight("Less than "),
             emphasised(getTimeStringForMinutes(totalMinutes))}};
}

RuleSentence getTimeGreaterThanCountMatchRowColumnTextCondition(int totalMinutes)
{
    return {__func__,
            {"Count of ", highlight("Times "), "which are ", highlight("Greater than "),
             emphasised(getTimeStringForMinutes(totalMinutes))}};
}

RuleSentence getTimeEqualToCountMatchRowColumnTextCondition(int totalMinutes)
{
    return {__func__,
            {"Count of ", highlight("Times "), "which are ", highlight("Equal to "),
             emphasised(getTimeStringForMinutes(totalMinutes))}};
}

RuleSentence getAscDescTimeMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Chronological order "), "of ", highlight("Time ")}};
}

RuleSentence getAscDescDaysMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Chronological order "), "of ", highlight("Days ")}};
}

RuleSentence getAscDescMonthsMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Chronological order "), "of ", highlight("Months ")}};
}

RuleSentence getSpecificMonthMatchRowColumnTextCondition(int monthToCompare)
{
    // The ordinal is localized before it goes in, whatever the language of the sentence around it.
    // A month outside 1 to 12 raises no error: the sentence is still built, with an empty ordinal.
    return {__func__,
            {"Contains the ", highlight("Block "), "with the ",
             asValue(highlight(getNumberStringForMonth(monthToCompare))), highlight(" Month "), "of the Year"}};
}

} // namespace bristlow
