// Count the numbers of a line whose first digit is even, or odd.
#pragma once

#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class FirstDigitEvenCountMatchOperatorCombination : public PropertyCountOperatorCombination {
public:
    FirstDigitEvenCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    RuleSentence sentence() const override;
};

class FirstDigitOddCountMatchOperatorCombination : public FirstDigitEvenCountMatchOperatorCombination {
public:
    using FirstDigitEvenCountMatchOperatorCombination::FirstDigitEvenCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

using FirstDigitEvenCountMatchRowOnlyOperatorCombination = RowOnly<FirstDigitEvenCountMatchOperatorCombination>;
using FirstDigitEvenCountMatchColumnOnlyOperatorCombination = ColumnOnly<FirstDigitEvenCountMatchOperatorCombination>;
using FirstDigitOddCountMatchRowOnlyOperatorCombination = RowOnly<FirstDigitOddCountMatchOperatorCombination>;
using FirstDigitOddCountMatchColumnOnlyOperatorCombination = ColumnOnly<FirstDigitOddCountMatchOperatorCombination>;

} // namespace bristlow
