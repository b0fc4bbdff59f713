// Count the numbers of a line whose first, or last, digit is one drawn for the grid, or those whose digit is another.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// Each identifier goes into the traits of the recipe with the matching name, so the four must stay
// distinct.
inline constexpr std::string_view FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// For the digit 4, a line of 41, 27 and 48 gives 2. These functions are template arguments of the
// aliases below, so they must be declared first and keep a signature that NumberRule accepts.
NumberRecipe firstDigitExistsCount();
// The same line gives 1, because only 27 begins with another digit.
NumberRecipe firstDigitNotExistsCount();
// Looks at the units instead: for the digit 4, a line of 14, 40 and 34 gives 2.
NumberRecipe lastDigitExistsCount();
// That line gives 1 here, for 40. The 4 at its front does not matter, since only the last digit is
// compared. On any line this count and the one above add up to the number of blocks.
NumberRecipe lastDigitNotExistsCount();

using FirstDigitExistsCountMatchOperatorCombination = NumberRule<firstDigitExistsCount>;
using FirstDigitNotExistsCountMatchOperatorCombination = NumberRule<firstDigitNotExistsCount>;
using LastDigitExistsCountMatchOperatorCombination = NumberRule<lastDigitExistsCount>;
using LastDigitNotExistsCountMatchOperatorCombination = NumberRule<lastDigitNotExistsCount>;

using FirstDigitExistsCountMatchRowOnlyOperatorCombination = RowOnly<FirstDigitExistsCountMatchOperatorCombination>;
using FirstDigitExistsCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<FirstDigitExistsCountMatchOperatorCombination>;
using FirstDigitNotExistsCountMatchRowOnlyOperatorCombination =
    RowOnly<FirstDigitNotExistsCountMatchOperatorCombination>;
using FirstDigitNotExistsCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<FirstDigitNotExistsCountMatchOperatorCombination>;
using LastDigitExistsCountMatchRowOnlyOperatorCombination = RowOnly<LastDigitExistsCountMatchOperatorCombination>;
using LastDigitExistsCountMatchColumnOnlyOperatorCombination = ColumnOnly<LastDigitExistsCountMatchOperatorCombination>;
using LastDigitNotExistsCountMatchRowOnlyOperatorCombination = RowOnly<LastDigitNotExistsCountMatchOperatorCombination>;
using LastDigitNotExistsCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<LastDigitNotExistsCountMatchOperatorCombination>;

} // namespace bristlow
