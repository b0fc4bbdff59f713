// What may have been wrong with a swipe.
#pragma once

#include "rules/core/swipe.h"

namespace bristlow {

class OperatorCombination;

enum class ERROR_INFO_TYPE {
    NONE,
    ROW_SWIPED_IN_PLACE_OF_COLUMN,
    COLUMNS_SWIPED_IN_PLACE_OF_ROW,
    MIN_1_BLOCK_CRITERIA_MISMATCH,
    ALL_BLOCKS_UNIQUE_CRITERIA_REQD,
    OPERATOR_SWAPPED,
};

struct ErrorInfo {
    bool isRowSwipedInPlaceOfColumn = false;
    bool isColumnSwipedInPlaceOfRow = false;
    /// The line lacks one of the targets' colours.
    bool min1BlockCriteriaMismatch = false;
    /// A reminder of the rule, set whatever the line holds.
    bool allBlocksUniqueCriteriaRequired = false;
    /// Plus and minus have changed sides, and the row was swiped from the other one.
    bool isOperatorsSwapped = false;
    std::optional<int> swipedRow;
    std::optional<int> swipedColumn;
    Blocks swipedResultNumbers;

    /// The reason to show the player: the first flag that is set.
    ERROR_INFO_TYPE type() const;
    /// Clears what was said about the swiped line; the two reminders about the rule stay.
    void reset() { isRowSwipedInPlaceOfColumn = isColumnSwipedInPlaceOfRow = min1BlockCriteriaMismatch = false; }
};

/// The rule must have built its grid.
ErrorInfo createErrorInfo(const OperatorCombination& rule, const Swipe& swipe, Blocks swipedBlocks);

} // namespace bristlow
