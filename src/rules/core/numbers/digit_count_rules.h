// Count digits: how often one occurs in a line, how many there are in all, or the numbers of one length.
#pragma once

#include "rules/core/grid_filling.h"

namespace bristlow {

inline constexpr std::string_view DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";

/// Mixes numbers of three ranks, all of which hold one digit that is drawn for the grid.
class DigitCountOperatorCombination : public BaseAbstractNumericOperatorCombinationTemplate {
public:
    using BaseAbstractNumericOperatorCombinationTemplate::BaseAbstractNumericOperatorCombinationTemplate;

    GeneratorInterface getMandatoryNumberGeneratorInterface() const override
    {
        return GeneratorInterface::DIGIT_CONTAINING;
    }

protected:
    /// The rank is 1, 2 or 3, and by default the number's length.
    virtual Numbers numbersOfRank(int count, int rank) const;
    int selectedDigit() const;

    Numbers generateNumbers(int numRows, int numColumns) override;
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;
};

class SpecificDigitCountMatchOperatorCombination : public DigitCountOperatorCombination {
public:
    SpecificDigitCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    Numbers numbersOfRank(int count, int occurrences) const override;
    Parameters parameters() const override { return {numberParameter(selectedDigit())}; }
    RuleSentence sentence() const override;
};

class TotalDigitsCountMatchOperatorCombination : public DigitCountOperatorCombination {
public:
    TotalDigitsCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
};

class DigitsCountOfNumberCountMatchOperatorCombination : public DigitCountOperatorCombination {
public:
    DigitsCountOfNumberCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

    const int numDigitsOfNumbersToMatch;

protected:
    Parameters parameters() const override { return {EMPTY_OBJECT, numberParameter(numDigitsOfNumbersToMatch)}; }
    RuleSentence sentence() const override;
};

using SpecificDigitCountMatchRowOnlyOperatorCombination = RowOnly<SpecificDigitCountMatchOperatorCombination>;
using SpecificDigitCountMatchColumnOnlyOperatorCombination = ColumnOnly<SpecificDigitCountMatchOperatorCombination>;
using TotalDigitsCountMatchRowOnlyOperatorCombination = RowOnly<TotalDigitsCountMatchOperatorCombination>;
using TotalDigitsCountMatchColumnOnlyOperatorCombination = ColumnOnly<TotalDigitsCountMatchOperatorCombination>;
using DigitsCountOfNumberCountMatchRowOnlyOperatorCombination =
    RowOnly<DigitsCountOfNumberCountMatchOperatorCombination>;
using DigitsCountOfNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<DigitsCountOfNumberCountMatchOperatorCombination>;

} // namespace bristlow
