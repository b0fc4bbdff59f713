// Count the numbers of a line that are below, or above, a given one. No block holds that number itself.
#pragma once

#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

inline constexpr std::string_view LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";

NumberRecipe lessThanNumberCount(int numberToCompare);
NumberRecipe greaterThanNumberCount(int numberToCompare);

/// The number to compare with is chosen by whoever makes the rule.
template <NumberRecipe (*writeRecipe)(int numberToCompare)>
class ComparisonCountRule : public RecipeNumberRule {
public:
    ComparisonCountRule(int comparedWith, int gridStyles, int resultStyles)
        : RecipeNumberRule(gridStyles, resultStyles, writeRecipe(comparedWith)), numberToCompare(comparedWith)
    {
    }

    const int numberToCompare;
};

using LessThanNumberCountMatchOperatorCombination = ComparisonCountRule<lessThanNumberCount>;
using GreaterThanNumberCountMatchOperatorCombination = ComparisonCountRule<greaterThanNumberCount>;

using LessThanNumberCountMatchRowOnlyOperatorCombination = RowOnly<LessThanNumberCountMatchOperatorCombination>;
using LessThanNumberCountMatchColumnOnlyOperatorCombination = ColumnOnly<LessThanNumberCountMatchOperatorCombination>;
using GreaterThanNumberCountMatchRowOnlyOperatorCombination = RowOnly<GreaterThanNumberCountMatchOperatorCombination>;
using GreaterThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<GreaterThanNumberCountMatchOperatorCombination>;

} // namespace bristlow
