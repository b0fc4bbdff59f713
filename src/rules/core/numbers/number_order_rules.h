// Find the line whose numbers, or their first or last digits, rise or fall all the way.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

inline constexpr std::string_view ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID";

/// The grid has one colour, and its other blocks repeat the answer's numbers.
class AscDescNumbersMatchOperatorCombination : public OperatorCombination {
public:
    AscDescNumbersMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    /// In strictly rising order, as the rule measures it.
    virtual Numbers risingNumbers(int count);

    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;
    RuleSentence sentence() const override;
};

class FirstDigitAscDescNumbersMatchOperatorCombination : public AscDescNumbersMatchOperatorCombination {
public:
    FirstDigitAscDescNumbersMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    Numbers risingNumbers(int count) override;
    RuleSentence sentence() const override;
};

class LastDigitAscDescNumbersMatchOperatorCombination : public AscDescNumbersMatchOperatorCombination {
public:
    LastDigitAscDescNumbersMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    Numbers risingNumbers(int count) override;
    RuleSentence sentence() const override;
};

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
