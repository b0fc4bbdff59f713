/*
 * Puts times of day in a grid for four rules: which half of the day they fall in, whether they are
 * possible, how they compare with one time, and whether they run in order. Each constructor sets
 * the operator chain, sentence() gives the text, and a generating method draws the blocks. The
 * first two rules draw every block on its own, the third deals out a budget of relations, and the
 * last gives PlantedOrderRule a ladder of sorted times.
 */
#include "rules/visual/time/time_of_day_rules.h"

#include "rules/sentences/clock_sentences.h"
#include "rules/visual/budgeted_fill.h"
#include "rules/visual/time/random_times.h"
#include "rules/visual/time/time_rule_ids.h"

#include <array>

namespace bristlow {
namespace {

RuleTraits timeRuleTraits(std::string_view id, PerceivedDifficulty difficulty = PerceivedDifficulty::EASY)
{
    return {id, difficulty, ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

PerceivedDifficulty difficultyOf(NUMBER_STATUS counted)
{
    return counted == NUMBER_STATUS::EQUAL_TO ? PerceivedDifficulty::EASY : PerceivedDifficulty::NORMAL;
}

/// Times are put in order on dials or as text, never in a mixture of the two.
CLOCK_STYLE getClockStyleToUse()
{
    return Random::pick(std::array{CLOCK_STYLE::TEXT_ONLY, CLOCK_STYLE::CLOCK_ONLY});
}

/// Offered greater, less, equal, whichever is counted.
Budget<NUMBER_STATUS> drawTimeBudget(NUMBER_STATUS counted, int totalCount)
{
    using enum NUMBER_STATUS;
    const int share = drawShare(totalCount, 40, 60);
    const int rest = totalCount - share;
    // The counted relation gets the share and the other takes the rest. No block equals the
    // compared time unless equality is what is counted.
    if (counted == LESS_THAN)
        return {{GREATER_THAN, rest}, {LESS_THAN, share}};
    if (counted == GREATER_THAN)
        return {{GREATER_THAN, share}, {LESS_THAN, rest}};
    // Earlier times take what remains, so the three counts add up to the total: with 20 blocks, a
    // share of 10 and 3 later ones, 7 are earlier.
    const int greater = drawShare(totalCount, 0, 25);
    return {{GREATER_THAN, greater}, {LESS_THAN, rest - greater}, {EQUAL_TO, share}};
}

ContentPtr timeContent(int totalMinutes, CLOCK_STYLE clocksStyle)
{
    ClockTimeInfo time;
    setClockStyleValue(time, clocksStyle);
    time.setTotalMinutes(totalMinutes);
    return clockContent(time);
}

} // namespace

HalfOfDayRule::HalfOfDayRule(int gridStyles, int resultStyles, std::string_view id, TIME_AM_PM counted)
    : PictureCountRule(gridStyles, resultStyles, timeRuleTraits(id)), counted_(counted)
{
    // One operator serves both halves of the day; the choice itself leaves through parameters().
    useChain(Time_AM_PM_CountOperator{});
}

RuleSentence HalfOfDayRule::sentence() const
{
    return counted_ == TIME_AM_PM::AM ? getTimeAMCountMatchRowColumnTextCondition()
                                      : getTimePMCountMatchRowColumnTextCondition();
}

GridBlockMatrix HalfOfDayRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    return fillGrid(numRows, numColumns, styles, [](int, int) { return clockContent(drawMorningOrEveningTime()); });
}

TimeValidityRule::TimeValidityRule(int gridStyles, int resultStyles, std::string_view id,
                                   TIME_VALIDATION_STATUS counted)
    : PictureCountRule(gridStyles, resultStyles, timeRuleTraits(id)), counted_(counted)
{
    useChain(TimeValidInvalidCountOperator{});
}

RuleSentence TimeValidityRule::sentence() const
{
    return counted_ == TIME_VALIDATION_STATUS::VALID ? getTimeValidCountMatchRowColumnTextCondition()
                                                     : getTimeInvalidCountMatchRowColumnTextCondition();
}

// About half the blocks are possible times whichever kind is counted, since
// drawValidOrInvalidTime() is not told counted_.
GridBlockMatrix TimeValidityRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    return fillGrid(numRows, numColumns, styles, [](int, int) {
        auto content = clockContent(drawValidOrInvalidTime());
        content->allowAppearAnimation = false;
        return content;
    });
}

// The base is built before counted_, so its difficulty has to come from counter and not from the
// member.
TimeComparisonRule::TimeComparisonRule(int gridStyles, int resultStyles, std::string_view id,
                                       const TimeComparisonCountOperator& counter)
    : PictureCountRule(gridStyles, resultStyles, timeRuleTraits(id, difficultyOf(counter.counted()))),
      counted_(counter.counted())
{
    useChain(counter);
}

// sentence(), parameters() and the grid must all speak of the same time, and any of them may ask
// first. The first two are const, hence the mutable member.
int TimeComparisonRule::minutesToCompare() const
{
    if (!minutesToCompare_)
        minutesToCompare_ = drawTimeToCompare();
    return *minutesToCompare_;
}

RuleSentence TimeComparisonRule::sentence() const
{
    switch (counted_) {
    case NUMBER_STATUS::LESS_THAN: return getTimeLessThanCountMatchRowColumnTextCondition(minutesToCompare());
    case NUMBER_STATUS::GREATER_THAN: return getTimeGreaterThanCountMatchRowColumnTextCondition(minutesToCompare());
    default: return getTimeEqualToCountMatchRowColumnTextCondition(minutesToCompare());
    }
}

GridBlockMatrix TimeComparisonRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const int total = numRows * numColumns;
    Budget<NUMBER_STATUS> relations = drawTimeBudget(counted_, total);
    return fillGrid(numRows, numColumns, styles, [&](int, int) {
        const NUMBER_STATUS relation = relations.spend();
        const int compared = minutesToCompare();
        return timeContent(drawTimeInRelation(relation, compared), CLOCK_STYLE::TEXT_ONLY);
    });
}

AscDescTimeMatchOperatorCombination::AscDescTimeMatchOperatorCombination(int /*gridStyles*/, int /*resultStyles*/)
    : PlantedOrderRule(orderRuleTraits(ASC_DESC_TIME_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
                                       ROW_COLUMN_COUNT_PLAYER_FRIENDLY),
                       DirectionCoin::EVEN, LineSteps::TAKEN, OtherSteps::ALONG_LINE)
{
    useChain(TimeOrderOperator{});
}

RuleSentence AscDescTimeMatchOperatorCombination::sentence() const
{
    return getAscDescTimeMatchRowColumnTextCondition();
}

void AscDescTimeMatchOperatorCombination::drawGridLook()
{
    // Kept in a member so that the ladders of one grid share a style. It has to be drawn before
    // drawLadder(), which copies the value as it stands.
    clocksStyle_ = getClockStyleToUse();
}

PlantedOrderRule::Ladder AscDescTimeMatchOperatorCombination::drawLadder(int length) const
{
    // The ladder owns copies of the style and the times, so it outlives this call and a later look
    // does not alter it. Step 0 is the earliest. A length above nine still yields nine times, and
    // at() then throws std::out_of_range for step 9.
    return [style = clocksStyle_, times = drawTimesInOrder(length)](int step) {
        return timeContent(times.at(step), style);
    };
}

} // namespace bristlow
