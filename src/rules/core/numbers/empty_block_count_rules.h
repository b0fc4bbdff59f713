// Count the blank blocks of a line, or those that show a number.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// Used as the id in the traits when emptinessCount is called with true.
inline constexpr std::string_view EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
// Used when it is called with false. The two must differ, as the recipes share everything but
// wording and counted mark.
inline constexpr std::string_view NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// A line of blank, 7 and blank gives 2.
NumberRecipe emptyBlocksCount();
// The same line gives 1. Together the two counts make up the length of the line.
NumberRecipe nonEmptyBlocksCount();

using EmptyBlocksCountMatchOperatorCombination = NumberRule<emptyBlocksCount>;
using NonEmptyBlocksCountMatchOperatorCombination = NumberRule<nonEmptyBlocksCount>;

using EmptyBlocksCountMatchRowOnlyOperatorCombination = RowOnly<EmptyBlocksCountMatchOperatorCombination>;
using EmptyBlocksCountMatchColumnOnlyOperatorCombination = ColumnOnly<EmptyBlocksCountMatchOperatorCombination>;
using NonEmptyBlocksCountMatchRowOnlyOperatorCombination = RowOnly<NonEmptyBlocksCountMatchOperatorCombination>;
using NonEmptyBlocksCountMatchColumnOnlyOperatorCombination = ColumnOnly<NonEmptyBlocksCountMatchOperatorCombination>;

} // namespace bristlow
