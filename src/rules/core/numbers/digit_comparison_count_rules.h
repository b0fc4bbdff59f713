// Count the numbers of a line whose first, or last, digit is above or below a given one. It never equals it.
#pragma once

#include "rules/core/numbers/digit_place.h"
#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class DigitComparisonCountOperatorCombination : public PropertyCountOperatorCombination {
public:
    DigitComparisonCountOperatorCombination(int gridStyles, int resultStyles, DigitPlace place);

    int numberToCompare() const { return numberToCompare_; }

protected:
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;

private:
    DigitPlace place_;
    int numberToCompare_;
};

class FirstDigitGreaterThanNumberCountMatchOperatorCombination : public DigitComparisonCountOperatorCombination {
public:
    FirstDigitGreaterThanNumberCountMatchOperatorCombination(int gridStyles, int resultStyles)
        : DigitComparisonCountOperatorCombination(gridStyles, resultStyles, DigitPlace::FIRST)
    {
    }

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
};

class FirstDigitLessThanNumberCountMatchOperatorCombination
    : public FirstDigitGreaterThanNumberCountMatchOperatorCombination {
public:
    using FirstDigitGreaterThanNumberCountMatchOperatorCombination::
        FirstDigitGreaterThanNumberCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

class LastDigitGreaterThanNumberCountMatchOperatorCombination : public DigitComparisonCountOperatorCombination {
public:
    LastDigitGreaterThanNumberCountMatchOperatorCombination(int gridStyles, int resultStyles)
        : DigitComparisonCountOperatorCombination(gridStyles, resultStyles, DigitPlace::LAST)
    {
    }

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
};

class LastDigitLessThanNumberCountMatchOperatorCombination
    : public LastDigitGreaterThanNumberCountMatchOperatorCombination {
public:
    using LastDigitGreaterThanNumberCountMatchOperatorCombination::
        LastDigitGreaterThanNumberCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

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
