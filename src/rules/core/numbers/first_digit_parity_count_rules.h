// Count the numbers of a line whose first digit is even, or odd.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// Marks the recipe built with the flag set to true.
inline constexpr std::string_view FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
// Marks the one built with false; the two share their filler and chain, so this is part of what
// tells them apart.
inline constexpr std::string_view FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// A line of 47, 52 and 81 gives 2, for the 4 and the 8.
NumberRecipe firstDigitEvenCount();
// The same line gives 1, for 52, although 52 itself is even.
NumberRecipe firstDigitOddCount();

using FirstDigitEvenCountMatchOperatorCombination = NumberRule<firstDigitEvenCount>;
using FirstDigitOddCountMatchOperatorCombination = NumberRule<firstDigitOddCount>;

using FirstDigitEvenCountMatchRowOnlyOperatorCombination = RowOnly<FirstDigitEvenCountMatchOperatorCombination>;
using FirstDigitEvenCountMatchColumnOnlyOperatorCombination = ColumnOnly<FirstDigitEvenCountMatchOperatorCombination>;
using FirstDigitOddCountMatchRowOnlyOperatorCombination = RowOnly<FirstDigitOddCountMatchOperatorCombination>;
using FirstDigitOddCountMatchColumnOnlyOperatorCombination = ColumnOnly<FirstDigitOddCountMatchOperatorCombination>;

} // namespace bristlow
