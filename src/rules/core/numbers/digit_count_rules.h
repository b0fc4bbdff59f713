// Count digits: how often one occurs in a line, how many there are in all, or the numbers of one length.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

inline constexpr std::string_view DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";

// Each mixes numbers of three ranks, all of which hold one digit that is drawn for the grid.
NumberRecipe specificDigitCount();
NumberRecipe totalDigitsCount();
NumberRecipe digitsCountOfNumberCount();

using SpecificDigitCountMatchOperatorCombination = NumberRule<specificDigitCount>;
using TotalDigitsCountMatchOperatorCombination = NumberRule<totalDigitsCount>;
using DigitsCountOfNumberCountMatchOperatorCombination = NumberRule<digitsCountOfNumberCount>;

using SpecificDigitCountMatchRowOnlyOperatorCombination = RowOnly<SpecificDigitCountMatchOperatorCombination>;
using SpecificDigitCountMatchColumnOnlyOperatorCombination = ColumnOnly<SpecificDigitCountMatchOperatorCombination>;
using TotalDigitsCountMatchRowOnlyOperatorCombination = RowOnly<TotalDigitsCountMatchOperatorCombination>;
using TotalDigitsCountMatchColumnOnlyOperatorCombination = ColumnOnly<TotalDigitsCountMatchOperatorCombination>;
using DigitsCountOfNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<DigitsCountOfNumberCountMatchOperatorCombination>;
using DigitsCountOfNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<DigitsCountOfNumberCountMatchOperatorCombination>;

} // namespace bristlow
