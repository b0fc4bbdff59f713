// Find the line whose numbers, or their first or last digits, rise or fall all the way.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

inline constexpr std::string_view ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";

// The recipe's filler gives the answer's numbers, in strictly rising order as the rule measures them.
NumberRecipe ascDescNumbers();
NumberRecipe firstDigitAscDescNumbers();
NumberRecipe lastDigitAscDescNumbers();

/// Plants a rising or falling line. The grid has one colour, and its other blocks repeat the answer's numbers.
class OrderedLineNumberRule : public RecipeNumberRule {
public:
    using RecipeNumberRule::RecipeNumberRule;

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

template <NumberRecipe (*writeRecipe)()>
class OrderRule : public OrderedLineNumberRule {
public:
    OrderRule(int gridStyles, int resultStyles) : OrderedLineNumberRule(gridStyles, resultStyles, writeRecipe()) {}
};

using AscDescNumbersMatchOperatorCombination = OrderRule<ascDescNumbers>;
using FirstDigitAscDescNumbersMatchOperatorCombination = OrderRule<firstDigitAscDescNumbers>;
using LastDigitAscDescNumbersMatchOperatorCombination = OrderRule<lastDigitAscDescNumbers>;

using AscDescRowOnlyNumbersMatchOperatorCombination = RowOnly<AscDescNumbersMatchOperatorCombination>;
using AscDescColumnOnlyNumbersMatchOperatorCombination = ColumnOnly<AscDescNumbersMatchOperatorCombination>;
using FirstDigitAscDescRowOnlyNumbersMatchOperatorCombination =
    RowOnly<FirstDigitAscDescNumbersMatchOperatorCombination>;
using FirstDigitAscDescColumnOnlyNumbersMatchOperatorCombination =
    ColumnOnly<FirstDigitAscDescNumbersMatchOperatorCombination>;
using LastDigitAscDescRowOnlyNumbersMatchOperatorCombination = RowOnly<LastDigitAscDescNumbersMatchOperatorCombination>;
using LastDigitAscDescColumnOnlyNumbersMatchOperatorCombination =
    ColumnOnly<LastDigitAscDescNumbersMatchOperatorCombination>;

} // namespace bristlow
