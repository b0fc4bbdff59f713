// Count the even, or the odd, numbers of a line.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

// Chosen by parityCount when its flag is true.
inline constexpr std::string_view EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID = "EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
// Chosen when the flag is false, so it must differ from the one above.
inline constexpr std::string_view ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID = "ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// A line of 3, 8 and 5 gives 1.
NumberRecipe evenCount();
// The same line gives 2, as each number falls under exactly one of the two rules.
NumberRecipe oddCount();

using EvenCountMatchOperatorCombination = NumberRule<evenCount>;
using OddCountMatchOperatorCombination = NumberRule<oddCount>;

using EvenRowOnlyCountMatchOperatorCombination = RowOnly<EvenCountMatchOperatorCombination>;
using EvenColumnOnlyCountMatchOperatorCombination = ColumnOnly<EvenCountMatchOperatorCombination>;
using OddRowOnlyCountMatchOperatorCombination = RowOnly<OddCountMatchOperatorCombination>;
using OddColumnOnlyCountMatchOperatorCombination = ColumnOnly<OddCountMatchOperatorCombination>;

} // namespace bristlow
