// Count the numbers of a line that start, or end, with a given digit, or those that do not.
#pragma once

#include "rules/core/numbers/digit_place.h"
#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class DigitExistsCountOperatorCombination : public PropertyCountOperatorCombination {
public:
    DigitExistsCountOperatorCombination(int gridStyles, int resultStyles, DigitPlace place);

    GeneratorInterface getMandatoryNumberGeneratorInterface() const override
    {
        return GeneratorInterface::DIGIT_CONTAINING;
    }

protected:
    int selectedDigit() const;

    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;

private:
    DigitPlace place_;
    /// The length of every number in the grid.
    int numDigits_;
};

class FirstDigitExistsCountMatchOperatorCombination : public DigitExistsCountOperatorCombination {
public:
    FirstDigitExistsCountMatchOperatorCombination(int gridStyles, int resultStyles)
        : DigitExistsCountOperatorCombination(gridStyles, resultStyles, DigitPlace::FIRST)
    {
    }

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
};

class FirstDigitNotExistsCountMatchOperatorCombination : public FirstDigitExistsCountMatchOperatorCombination {
public:
    using FirstDigitExistsCountMatchOperatorCombination::FirstDigitExistsCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

class LastDigitExistsCountMatchOperatorCombination : public DigitExistsCountOperatorCombination {
public:
    LastDigitExistsCountMatchOperatorCombination(int gridStyles, int resultStyles)
        : DigitExistsCountOperatorCombination(gridStyles, resultStyles, DigitPlace::LAST)
    {
    }

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
};

class LastDigitNotExistsCountMatchOperatorCombination : public LastDigitExistsCountMatchOperatorCombination {
public:
    using LastDigitExistsCountMatchOperatorCombination::LastDigitExistsCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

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
