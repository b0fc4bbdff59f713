// Count the positive, or the negative, numbers of a line. Zero is positive.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// The two ids must stay different, because results are counted by id and equal ones would add up
// in a single count.
inline constexpr std::string_view POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// The function itself is the template argument of NumberRule below, which makes the two rules
// distinct types although one builder serves both.
NumberRecipe positiveNumberBlocksCount();
// Takes the same draws as the positive rule and counts the other side, so a zero, being positive,
// does not add to this count.
NumberRecipe negativeNumberBlocksCount();

using PositiveNumberBlocksCountMatchOperatorCombination = NumberRule<positiveNumberBlocksCount>;
using NegativeNumberBlocksCountMatchOperatorCombination = NumberRule<negativeNumberBlocksCount>;

using PositiveNumberBlocksCountMatchRowOnlyOperatorCombination =
    RowOnly<PositiveNumberBlocksCountMatchOperatorCombination>;
using PositiveNumberBlocksCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<PositiveNumberBlocksCountMatchOperatorCombination>;
using NegativeNumberBlocksCountMatchRowOnlyOperatorCombination =
    RowOnly<NegativeNumberBlocksCountMatchOperatorCombination>;
using NegativeNumberBlocksCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<NegativeNumberBlocksCountMatchOperatorCombination>;

} // namespace bristlow
