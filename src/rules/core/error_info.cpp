/*
 * Works out what may explain a wrong swipe by comparing the swiped line with the rule and its
 * answer. createErrorInfo fills in the flags independently of each other, and type() later picks
 * the one to report.
 */
#include "rules/core/error_info.h"

#include "rules/core/operator_combination.h"
#include "rules/core/operators/numeric_operators.h"

#include <algorithm>

namespace bristlow {
namespace {

// Compares grid styles only, not numbers. One target style missing from the line is enough; a rule
// without targets lacks nothing.
bool lacksTargetColor(const OperatorCombination& rule, const Blocks& line)
{
    return std::ranges::any_of(rule.targets(), [&](const ResultGridBlockInfo& target) {
        return std::ranges::find(line, target.gridStyle, &GridBlockInfo::gridStyle) == line.end();
    });
}

// Holds only when both swipes run along the row in opposite directions, with minus on the left and
// plus on the right.
bool fellForSwappedOperators(const OperatorCombination& rule, SwipeDirection swiped)
{
    const SwipeDirection correct = rule.answer().correctSwipeDirection();
    return isAlongRow(swiped) && isAlongRow(correct) && swiped != correct &&
           dynamic_cast<const MinusOperator*>(rule.leftOperator.get()) &&
           dynamic_cast<const PlusOperator*>(rule.rightOperator.get());
}

} // namespace

ERROR_INFO_TYPE ErrorInfo::type() const
{
    // The order of these tests is the priority: a row swiped the wrong way that also lacks a
    // colour is reported as the wrong direction.
    if (isRowSwipedInPlaceOfColumn)
        return ERROR_INFO_TYPE::ROW_SWIPED_IN_PLACE_OF_COLUMN;
    if (isColumnSwipedInPlaceOfRow)
        return ERROR_INFO_TYPE::COLUMNS_SWIPED_IN_PLACE_OF_ROW;
    if (min1BlockCriteriaMismatch)
        return ERROR_INFO_TYPE::MIN_1_BLOCK_CRITERIA_MISMATCH;
    if (allBlocksUniqueCriteriaRequired)
        return ERROR_INFO_TYPE::ALL_BLOCKS_UNIQUE_CRITERIA_REQD;
    return isOperatorsSwapped ? ERROR_INFO_TYPE::OPERATOR_SWAPPED : ERROR_INFO_TYPE::NONE;
}

ErrorInfo createErrorInfo(const OperatorCombination& rule, const Swipe& swipe, Blocks swipedBlocks)
{
    const SwipeDirection direction = swipe.correctSwipeDirection();
    const bool wrongWay = !rule.allows(direction);
    // Fields are initialised in the order written, so lacksTargetColor reads swipedBlocks before
    // the last field moves it away. Keep the move last.
    return {
        .isRowSwipedInPlaceOfColumn = wrongWay && isAlongRow(direction),
        .isColumnSwipedInPlaceOfRow = wrongWay && !isAlongRow(direction),
        .min1BlockCriteriaMismatch = rule.needsMin1BlockCriteria() && lacksTargetColor(rule, swipedBlocks),
        .allBlocksUniqueCriteriaRequired = rule.needsAllUniqueBlocksCriteria(),
        .isOperatorsSwapped = fellForSwappedOperators(rule, direction),
        .swipedRow = swipe.correctRowNum(),
        .swipedColumn = swipe.correctColNum(),
        .swipedResultNumbers = std::move(swipedBlocks),
    };
}

} // namespace bristlow
