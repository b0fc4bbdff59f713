// Count the numbers of a line whose first, or last, digit is above or below a given one. It never equals it.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// This id goes into the traits of the recipe that firstDigitGreaterThanNumberCount writes; the
// other three are paired with their functions in the same way. The row-only and column-only
// variants are wrapped around the rule and get no id of their own here.
inline constexpr std::string_view FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// It takes no number: each call draws a new one, so two recipes from the same function can differ
// in their number and sentence. If 5 is drawn, 72 is counted for its 7 and 38 is not.
NumberRecipe firstDigitGreaterThanNumberCount();
// The same two digit pools with the other side counted: for 5, 38 is counted and 72 is not.
NumberRecipe firstDigitLessThanNumberCount();
// Only the units matter here: for 5, 27 is counted for its 7 and 72 is not.
NumberRecipe lastDigitGreaterThanNumberCount();
// For 5, 72 is counted for its 2 and 27 is not.
NumberRecipe lastDigitLessThanNumberCount();

using FirstDigitGreaterThanNumberCountMatchOperatorCombination = NumberRule<firstDigitGreaterThanNumberCount>;
using FirstDigitLessThanNumberCountMatchOperatorCombination = NumberRule<firstDigitLessThanNumberCount>;
using LastDigitGreaterThanNumberCountMatchOperatorCombination = NumberRule<lastDigitGreaterThanNumberCount>;
using LastDigitLessThanNumberCountMatchOperatorCombination = NumberRule<lastDigitLessThanNumberCount>;

using FirstDigitGreaterThanNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<FirstDigitGreaterThanNumberCountMatchOperatorCombination>;
using FirstDigitGreaterThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<FirstDigitGreaterThanNumberCountMatchOperatorCombination>;
using FirstDigitLessThanNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<FirstDigitLessThanNumberCountMatchOperatorCombination>;
using FirstDigitLessThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<FirstDigitLessThanNumberCountMatchOperatorCombination>;
using LastDigitGreaterThanNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<LastDigitGreaterThanNumberCountMatchOperatorCombination>;
using LastDigitGreaterThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<LastDigitGreaterThanNumberCountMatchOperatorCombination>;
using LastDigitLessThanNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<LastDigitLessThanNumberCountMatchOperatorCombination>;
using LastDigitLessThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<LastDigitLessThanNumberCountMatchOperatorCombination>;

} // namespace bristlow
