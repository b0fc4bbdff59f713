/*
 * Holds a rule's operators and its answer, and judges swipes against that answer.
 * `setUpMatchConditionListVar` fixes a line and stores its results as targets; judging works out
 * the swiped line's results in the same way and looks for every target among them. A swipe along
 * another line is therefore right too if its results agree. The operators must be set before an
 * answer is chosen. Saved counts, kept under keys made from the rule's identifier, outlive the
 * object, and the use count also affects the time given.
 */
#include "legacy/rules/operator_combination_old.h"

#include "engine/core/random.h"
#include "foundation/performance/performance_improvement.h"
#include "foundation/storage/z_player_prefs.h"
#include "rules/core/rule_results.h"

namespace bristlow::legacy {

using enum SwipeDirection;

Parameters OperatorCombination_Old::getOperatorAdditionalInfo(const GridNumbers&, const IOperator&) const
{
    return {};
}

// Gives null both for an operator that is not set and for a way along a column other than down, so
// callers must test the result. The rule's own fields keep ownership of the operator.
const IOperator* OperatorCombination_Old::operatorFor(SwipeDirection direction) const
{
    if (isAlongRow(direction))
        return (direction == LEFT_TO_RIGHT ? leftOperator : rightOperator).get();
    return direction == UP_TO_DOWN ? topOperator.get() : nullptr;
}

void OperatorCombination_Old::setCorrectSwipeDirection(const OperatorPtr& chosenOperator)
{
    // Compares pointers, not kinds of operator. If left and right share one object, left to right
    // wins, and a pointer that is neither of them is taken for the top operator.
    if (chosenOperator == leftOperator)
        correctRowColumnSwipeDirection = LEFT_TO_RIGHT;
    else
        correctRowColumnSwipeDirection = chosenOperator == rightOperator ? RIGHT_TO_LEFT : UP_TO_DOWN;
}

// A rule states its kind by also deriving from one of these two interfaces: column-only shuts out
// rows, and row-only shuts out columns. With neither, both are allowed.
bool OperatorCombination_Old::allows(SwipeDirection direction) const
{
    return isAlongRow(direction) ? !dynamic_cast<const IColumnMatchOnlyOperatorCombination*>(this)
                                 : !dynamic_cast<const IRowMatchOnlyOperatorCombination*>(this);
}

OperatorPtr OperatorCombination_Old::chooseOperator() const
{
    std::vector<OperatorPtr> candidates;
    if (allows(LEFT_TO_RIGHT))
        candidates = {leftOperator, rightOperator};
    if (allows(UP_TO_DOWN))
        candidates.push_back(topOperator);
    // Operators that are not set must go before the draw, or null could be chosen. With all three
    // set and both ways allowed, rows hold two of the three entries and columns one.
    std::erase(candidates, nullptr);
    return Random::pick(candidates);
}

int OperatorCombination_Old::chooseRandomRow(const GridNumberMatrix& gridNumbers) const
{
    return Random::range(0, gridNumbers.rows());
}

int OperatorCombination_Old::chooseRandomColumn(const GridNumberMatrix& gridNumbers) const
{
    return Random::range(0, gridNumbers.columns());
}

void OperatorCombination_Old::setUpMatchConditionListVar(const GridNumberMatrix& gridNumbers,
                                                         const OperatorPtr& chosenOperator, std::optional<int> rowNum,
                                                         std::optional<int> colNum)
{
    // This has to come first, because the direction it sets decides whether `rowNum` or `colNum`
    // is read. The other one is ignored.
    setCorrectSwipeDirection(chosenOperator);
    const SwipeDirection direction = correctRowColumnSwipeDirection;
    if (isAlongRow(direction))
        selectedRowOrColumn = {direction, rowNum ? *rowNum : chooseRandomRow(gridNumbers)};
    else
        selectedRowOrColumn = {direction, colNum ? *colNum : chooseRandomColumn(gridNumbers)};

    // There is one result for each colour, in the order the swipe meets them, so the cut keeps the
    // colours met first. With a limit of 1, a line of red, blue, red leaves only red's result as a
    // target. A line with fewer colours than the limit gives fewer targets.
    GridNumbers results = getResultsSeperatedByStyle(gridNumbers, selectedRowOrColumn);
    if (std::ssize(results) > numGridStylesToUseForResultMatching)
        results.resize(numGridStylesToUseForResultMatching);
    setResultGridNumbers(std::move(results));
}

void OperatorCombination_Old::setResultGridNumbers(GridNumbers results)
{
    resultGridNumbers_ = std::move(results);
    // The flag is worked out from the stored targets, so it must follow the assignment. Setting
    // targets by any way but this method would leave it stale.
    setNeedsMin1BlockCriteria();
}

void OperatorCombination_Old::setNeedsMin1BlockCriteria()
{
    // One target of 0 is enough: 5 and 0 set the flag, while an empty list clears it.
    needsMin1BlockCriteria_ = std::ranges::count(resultGridNumbers_, 0, &GridNumber::gridNumber) > 0;
}

bool OperatorCombination_Old::isMatchConditionAchieved(const GridNumberMatrix& allNumbers, std::optional<int> swipedRow,
                                                       std::optional<int> swipedColumn, SwipeDirection swipeDirection)
{
    // With neither a row nor a column the swipe is wrong, and `errorInfo` keeps what it held.
    if (swipedRow)
        return isMatchConditionAchievedForRowSwipe(allNumbers, *swipedRow, swipeDirection);
    return swipedColumn && isMatchConditionAchievedForColumnSwipe(allNumbers, *swipedColumn, swipeDirection);
}

bool OperatorCombination_Old::isMatchConditionAchievedForRowSwipe(const GridNumberMatrix& allNumbers, int swipedRow,
                                                                  SwipeDirection swipeDirection)
{
    // A row combined with a direction along a column is refused before anything is judged.
    return isAlongRow(swipeDirection) && judge(allNumbers, {swipeDirection, swipedRow});
}

bool OperatorCombination_Old::isMatchConditionAchievedForColumnSwipe(const GridNumberMatrix& allNumbers,
                                                                     int swipedColumn, SwipeDirection swipeDirection)
{
    return swipeDirection == UP_TO_DOWN && judge(allNumbers, {swipeDirection, swipedColumn});
}

bool OperatorCombination_Old::judge(const GridNumberMatrix& allNumbers, const Swipe& swipe)
{
    // This test comes before the reset, so a way without an operator leaves the earlier
    // `errorInfo` in place. A way that has an operator but is ruled out by the rule's kind does
    // clear it, and is then judged wrong.
    if (!operatorFor(swipe.correctSwipeDirection()))
        return false;
    errorInfo = {};
    return allows(swipe.correctSwipeDirection()) &&
           matchResultWithSwiped(getResultsSeperatedByStyle(allNumbers, swipe));
}

bool OperatorCombination_Old::matchResultWithSwiped(const GridNumbers& swipedResultNumbers) const
{
    // Order does not matter, and further results on the swiped line do no harm: a target of red 5
    // is met by blue 2 and red 5.
    const auto isMet = [&](const GridNumber& target) {
        return std::ranges::any_of(swipedResultNumbers, [&target](const GridNumber& swiped) {
            return swiped.gridStyle == target.gridStyle && swiped.gridNumber == target.gridNumber;
        });
    };
    // `all_of` is true for an empty list, so without the first test a rule with no targets would
    // accept any swipe.
    return !resultGridNumbers_.empty() && std::ranges::all_of(resultGridNumbers_, isMet);
}

GridNumbers OperatorCombination_Old::getResultsSeperatedByStyle(const GridNumberMatrix& allNumbers,
                                                                const Swipe& swipe) const
{
    const IOperator* chain = operatorFor(swipe.correctSwipeDirection());
    return chain ? getResultsSeperatedByStyle(lineOf(allNumbers, swipe), *chain) : GridNumbers{};
}

GridNumbers OperatorCombination_Old::getResultsSeperatedByStyle(const GridNumbers& selectedNumbers,
                                                                const IOperator& selectedOperator) const
{
    GridNumbers results;
    // The additional info is asked for once per colour, with only that colour's cells. For red 2,
    // blue 5, red 3, an operator that adds gives red 5 and then blue 5.
    for (const GridStyle& style : getGridStylesUsed(selectedNumbers)) {
        const GridNumbers cells = getGridNumbersForStyle(selectedNumbers, style);
        results.push_back(resultOf(cells, selectedOperator, getOperatorAdditionalInfo(cells, selectedOperator)));
    }
    return results;
}

Styles OperatorCombination_Old::getGridStylesToUse(const GridStyleInfo& stylingInfo) const
{
    return stylingInfo.getGridStylesToUse(numGridStylesToUseInGrid);
}

Sequence OperatorCombination_Old::runRuleDisplayAnimation()
{
    PerformanceImprovement::improveRoundedRect(instantiateRuleDisplayGameObject());
    return {};
}

int OperatorCombination_Old::getTimeForCurrentMatchCase(int currentLevelNum, DifficultyLevel difficultyLevel,
                                                        Vec2 gridSize, const UseCountTiming::TimeRanges& times) const
{
    const int onceFamiliar = UseCountTiming::getTimeOnceFamiliar(getNumOperatorsUsedInCombination(), currentLevelNum,
                                                                 difficultyLevel, gridSize, times);
    // The count must be read before `markOperatorUsed` raises it, or the time would be that of the
    // next use. Each call counts as a use, so asking twice for one grid counts two.
    const int seconds = getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed().value_or(onceFamiliar);
    markOperatorUsed();
    return seconds;
}

std::optional<int> OperatorCombination_Old::getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed() const
{
    return UseCountTiming::getTimeWhileNew(getOperatorUsedCount());
}

int OperatorCombination_Old::getNumOperatorsUsedInCombination() const
{
    // Counts the operators that are set, even if the rule's kind never lets them be chosen; one
    // object set on two sides counts twice.
    return (leftOperator ? 1 : 0) + (rightOperator ? 1 : 0) + (topOperator ? 1 : 0);
}

int OperatorCombination_Old::getOperatorUsedCount() const
{
    // The count lives in the saved preferences and not in the object, which is why const methods
    // can change it and why rules with the same identifier share it.
    return ZPlayerPrefs::GetInt(getOperatorCombinationUsedOnceSaveKey());
}

void OperatorCombination_Old::markOperatorUsed() const
{
    ZPlayerPrefs::SetInt(getOperatorCombinationUsedOnceSaveKey(), getOperatorUsedCount() + 1);
}

void OperatorCombination_Old::markOperatorResult(bool isSuccess) const
{
    // The use count is saved under the bare identifier, while successes and failures each have a
    // key derived from it.
    const std::string_view id = getOperatorCombinationUsedOnceSaveKey();
    const std::string key = isSuccess ? getOperatorResultSuccessKey(id) : getOperatorResultFailureKey(id);
    saveOperatorResultCount(key, getOperatorResultCount(key) + 1);
}

int OperatorCombination_Old::getOperatorResultSuccessCount() const
{
    // The namespace is needed here: without it the name would find this member, which takes no
    // argument, and hide the free function.
    return bristlow::getOperatorResultSuccessCount(getOperatorCombinationUsedOnceSaveKey());
}

int OperatorCombination_Old::getOperatorResultFailureCount() const
{
    return bristlow::getOperatorResultFailureCount(getOperatorCombinationUsedOnceSaveKey());
}

int OperatorCombination_Old::getOperatorResultTotalUsageCount() const
{
    return bristlow::getOperatorResultTotalUsageCount(getOperatorCombinationUsedOnceSaveKey());
}

} // namespace bristlow::legacy
