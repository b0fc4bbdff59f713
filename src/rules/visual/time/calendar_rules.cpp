/*
 * Generates the weekday and month rules. The two order rules draw different periods, sort them and
 * hand them to the base class as a ladder that turns a step into a block's content. The month
 * search builds its whole puzzle itself: it picks one month, takes it out of the pool and plants
 * it once on a chosen line, so that no other block can show it. Its sentence and parameter read
 * the month stored during that generation.
 */
#include "rules/visual/time/calendar_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/clock_sentences.h"
#include "rules/visual/time/time_rule_ids.h"

#include <algorithm>
#include <numeric>

namespace bristlow {
namespace {

/// Different ones, in the order they are drawn.
template <class Period>
Numbers drawPeriods(int count, Period first, Period last)
{
    // Both ends are included: Monday to Saturday gives 6 - 1 + 1 = 6 entries, filled with 1 to 6.
    Numbers pool(codeOf(last) - codeOf(first) + 1);
    std::iota(pool.begin(), pool.end(), codeOf(first));
    Numbers numbers;
    // Each drawn number leaves the pool, so none repeats. The loop also ends when the pool runs
    // dry: asking for 8 weekdays returns only 6.
    while (std::ssize(numbers) < count && !pool.empty()) {
        const auto drawn = pool.begin() + Random::range(0, static_cast<int>(pool.size()));
        numbers.push_back(*drawn);
        pool.erase(drawn);
    }
    return numbers;
}

/// Sunday is left out: some calendars begin the week with it, and others end it there.
Numbers getDaysAsInts(int count)
{
    return drawPeriods(count, DAYS::MONDAY, DAYS::SATURDAY);
}

Numbers getMonthsAsInts(int count)
{
    return drawPeriods(count, MONTHS::JANUARY, MONTHS::DECEMBER);
}

template <class Content>
auto ladderOf(Numbers numbers)
{
    // After sorting, a higher step means a later period: draws of 5, 2 and 4 become 2, 4 and 5,
    // and step 0 gives 2.
    std::ranges::sort(numbers);
    // The numbers are captured by value because the ladder outlives this call. A step beyond the
    // numbers drawn, such as a seventh weekday, makes at() throw std::out_of_range.
    return [numbers](int step) { return std::make_shared<Content>(numbers.at(step)); };
}

/// Other months, then the asked one over the first whose coin holds, or over the last: each place is half as likely
/// as the one before it, and the last takes what is left. The last slot tosses its coin too.
Numbers drawLineWithMonth(int length, int asked, const Numbers& monthsList)
{
    // The list must not contain the asked month, or the line could show it twice. For a line of
    // four blocks, the chances of the places are 1/2, 1/4, 1/8 and 1/8.
    Numbers line(length);
    std::ranges::generate(line, [&] { return Random::pick(monthsList); });
    bool placed = false;
    for (int place = 0; place < length && !placed; ++place) {
        placed = Util::getProbabilityBoolValue(50) || place == length - 1;
        if (placed)
            line[place] = asked;
    }
    return line;
}

} // namespace

AscDescDaysMatchOperatorCombination::AscDescDaysMatchOperatorCombination(int /*gridStyles*/, int /*resultStyles*/)
    : PlantedOrderRule(orderRuleTraits(ASC_DESC_DAYS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY),
                       DirectionCoin::EVEN, LineSteps::TAKEN, OtherSteps::ALONG_LINE)
{
    useChain(NumbersOrderOperator{});
}

RuleSentence AscDescDaysMatchOperatorCombination::sentence() const
{
    return getAscDescDaysMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder AscDescDaysMatchOperatorCombination::drawLadder(int length) const
{
    return ladderOf<DayTextGridBlockContentInfo>(getDaysAsInts(length));
}

AscDescMonthsMatchOperatorCombination::AscDescMonthsMatchOperatorCombination(int /*gridStyles*/, int /*resultStyles*/)
    : PlantedOrderRule(orderRuleTraits(ASC_DESC_MONTHS_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY),
                       DirectionCoin::EVEN, LineSteps::TAKEN, OtherSteps::ALONG_LINE)
{
    useChain(NumbersOrderOperator{});
}

RuleSentence AscDescMonthsMatchOperatorCombination::sentence() const
{
    return getAscDescMonthsMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder AscDescMonthsMatchOperatorCombination::drawLadder(int length) const
{
    return ladderOf<MonthTextGridBlockContentInfo>(getMonthsAsInts(length));
}

SpecificMonthMatchOperatorCombination::SpecificMonthMatchOperatorCombination(int /*gridStyles*/, int /*resultStyles*/)
    : OperatorCombination(1, 1)
{
    useChain(NumberExistsOperator{});
}

RuleTraits SpecificMonthMatchOperatorCombination::traits() const
{
    return {.id = SPECIFIC_MONTH_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::NONE,
            .min1Block = Min1Block::NEVER};
}

RuleSentence SpecificMonthMatchOperatorCombination::sentence() const
{
    // The month is 0 until the puzzle has been generated, so the sentence makes sense only after
    // that.
    return getSpecificMonthMatchRowColumnTextCondition(monthToCompare_);
}

Puzzle SpecificMonthMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    // The way, the grid's one colour, the asked month, the line's place, then the line.
    const SwipeDirection way = chooseDirection();
    const GridStyle style = Random::pick(styles);
    Numbers monthsList(codeOf(MONTHS::DECEMBER));
    std::iota(monthsList.begin(), monthsList.end(), codeOf(MONTHS::JANUARY));
    const auto asked = monthsList.begin() + Random::range(0, static_cast<int>(monthsList.size()));
    // The value is copied before the erase, which invalidates the iterator. With the month gone
    // from the list, the random picks below cannot repeat it.
    monthToCompare_ = *asked;
    monthsList.erase(asked);

    const bool isRow = isAlongRow(way);
    // A line along a row is chosen among the rows and is as long as there are columns; a line
    // along a column is the reverse. With 5 rows and 4 columns, a row line has an index from 0 to
    // 4 and holds 4 months.
    const Swipe line{way, Random::range(0, isRow ? numRows : numColumns)};
    const Numbers onLine = drawLineWithMonth(isRow ? numColumns : numRows, monthToCompare_, monthsList);
    const auto contentAt = [&](int row, int column) {
        // Empty for a block off the line, which then gets any month but the asked one. A block on
        // the line takes the month planned for its place, counted in the direction of the swipe.
        const std::optional<int> place = line.placeOf(row, column);
        return std::make_shared<MonthTextGridBlockContentInfo>(place ? onLine.at(*place) : Random::pick(monthsList));
    };
    return puzzleOf(fillGridInOneStyle(numRows, numColumns, style, contentAt), line);
}

} // namespace bristlow
