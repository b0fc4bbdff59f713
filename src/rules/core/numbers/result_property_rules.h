// Arithmetic rules that ask only for something about the result: its parity, or one of its digits.
#pragma once

#include "rules/core/numbers/result_rule.h"

namespace bristlow {

// A rule's id goes into the keys under which its successes and failures are counted, so changing
// the text of an id starts that rule's counts afresh.
inline constexpr std::string_view ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID =
    "ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID =
    "FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID =
    "LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID";

/// These show their targets without a sentence.
class ResultPropertyOperatorCombination : public ResultMatchOperatorCombination {
public:
    using ResultMatchOperatorCombination::ResultMatchOperatorCombination;

protected:
    // Replaces the base rule's text with a default RuleSentence, so getRuleText composes from an
    // empty sentence for every rule below that does not override this again.
    RuleSentence sentence() const override { return {}; }

    /// Chains the steps behind each way's arithmetic, in place of any that followed before.
    template <class... Steps>
    void setCorrectResultOperator(const Steps&... steps)
    {
        // The braces hold copies of the three pointers, and the write goes through each copy to
        // the operator it shares with the member. A null way fails the cast and stays null.
        // Assigning drops the earlier chain, so when a base and a derived constructor both call
        // this, the last call wins. An operator object used by two rules would pass the change on
        // to both.
        for (const OperatorPtr& way : {leftOperator, rightOperator, topOperator})
            if (auto* arithmetic = dynamic_cast<BaseOperator*>(way.get()))
                arithmetic->resultOperator = chainFrom(1, steps...);
    }
};

class OddEvenResultMatchOperatorCombination : public ResultPropertyOperatorCombination {
public:
    // Leaving out the operators gives plus to the left way, minus to the right one and
    // multiplication to the top one, by the defaults of OperatorsCombo.
    OddEvenResultMatchOperatorCombination(int gridStyles, int resultStyles, const OperatorsCombo& operators = {});

    RuleTraits traits() const override;

protected:
    // When this returns a generator, getNumberGeneratorToUse takes it ahead of the level's; null
    // lets the level's be considered.
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;
};

// Deriving from the parity rule keeps that rule's choice of number generator, which is not
// overridden here.
class FirstDigitResultOddEvenMatchOperatorCombination : public OddEvenResultMatchOperatorCombination {
public:
    FirstDigitResultOddEvenMatchOperatorCombination(int gridStyles, int resultStyles,
                                                    const OperatorsCombo& operators = {});

    RuleTraits traits() const override;
};

// Derives from the property base and not from the parity rule, so it keeps the number generator
// that ResultMatchOperatorCombination picks for the grid size.
class FirstDigitResultMatchOperatorCombination : public ResultPropertyOperatorCombination {
public:
    FirstDigitResultMatchOperatorCombination(int gridStyles, int resultStyles, const OperatorsCombo& operators = {});

    RuleTraits traits() const override;
};

// Differs from its base only in what its constructor sets up and in its traits; numbers and the
// empty sentence are inherited.
class LastDigitResultMatchOperatorCombination : public ResultPropertyOperatorCombination {
public:
    LastDigitResultMatchOperatorCombination(int gridStyles, int resultStyles, const OperatorsCombo& operators = {});

    RuleTraits traits() const override;
};

using OddEvenResultMatchRowOnlyOperatorCombination = RowOnly<OddEvenResultMatchOperatorCombination>;
using OddEvenResultMatchColumnOnlyOperatorCombination = ColumnOnly<OddEvenResultMatchOperatorCombination>;
using FirstDigitResultOddEvenMatchRowOnlyOperatorCombination = RowOnly<FirstDigitResultOddEvenMatchOperatorCombination>;
using FirstDigitResultOddEvenMatchColumnOnlyOperatorCombination =
    ColumnOnly<FirstDigitResultOddEvenMatchOperatorCombination>;
using FirstDigitResultMatchRowOnlyOperatorCombination = RowOnly<FirstDigitResultMatchOperatorCombination>;
using FirstDigitResultMatchColumnOnlyOperatorCombination = ColumnOnly<FirstDigitResultMatchOperatorCombination>;
using LastDigitResultMatchRowOnlyOperatorCombination = RowOnly<LastDigitResultMatchOperatorCombination>;
using LastDigitResultMatchColumnOnlyOperatorCombination = ColumnOnly<LastDigitResultMatchOperatorCombination>;

} // namespace bristlow
