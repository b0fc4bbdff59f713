// Find the line with the grid's smallest number, its largest, or both.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

// The three rules differ in their traits by this id alone; difficulty, display and block text come
// from one shared helper.
inline constexpr std::string_view MIN_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID =
    "MIN_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID =
    "MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view MIN_MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID =
    "MIN_MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID";

/// Always in one colour, whatever it is asked for.
class MinNumberMatchWholeGridOperatorCombination : public OperatorCombination {
public:
    // The derived rules inherit this constructor. It must not call wanted(), because during
    // construction the call would reach this class's version and answer MIN_ONLY for all of them.
    MinNumberMatchWholeGridOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    /// Which of the two extremes the answer holds.
    virtual MIN_MAX_STATUS wanted() const { return MIN_MAX_STATUS::MIN_ONLY; }

    // Shared by the derived rules, which steer it through wanted(). It asks several times during
    // one build, so an override must give the same answer each time.
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    // Must be overridden together with wanted(); nothing compares the two, and a rule that changed
    // only one would show a text that does not fit its answer.
    RuleSentence sentence() const override;
};

// Swaps the roles of the base rule: the largest number takes the first cell, and the smallest is
// kept off the answer's row and column.
class MaxNumberMatchWholeGridOperatorCombination : public MinNumberMatchWholeGridOperatorCombination {
public:
    using MinNumberMatchWholeGridOperatorCombination::MinNumberMatchWholeGridOperatorCombination;

    RuleTraits traits() const override;

protected:
    MIN_MAX_STATUS wanted() const override { return MIN_MAX_STATUS::MAX_ONLY; }
    RuleSentence sentence() const override;
};

// The only one of the three that places both extremes on the answer's line. Its numbers are drawn
// as for the largest alone, with the largest in the upper half.
class MinMaxNumberMatchWholeGridOperatorCombination : public MinNumberMatchWholeGridOperatorCombination {
public:
    using MinNumberMatchWholeGridOperatorCombination::MinNumberMatchWholeGridOperatorCombination;

    RuleTraits traits() const override;

protected:
    MIN_MAX_STATUS wanted() const override { return MIN_MAX_STATUS::MIN_MAX_BOTH; }
    RuleSentence sentence() const override;
};

using MinRowOnlyNumberMatchWholeGridOperatorCombination = RowOnly<MinNumberMatchWholeGridOperatorCombination>;
using MinColumnOnlyNumberMatchWholeGridOperatorCombination = ColumnOnly<MinNumberMatchWholeGridOperatorCombination>;
using MaxRowOnlyNumberMatchWholeGridOperatorCombination = RowOnly<MaxNumberMatchWholeGridOperatorCombination>;
using MaxColumnOnlyNumberMatchWholeGridOperatorCombination = ColumnOnly<MaxNumberMatchWholeGridOperatorCombination>;
using MinMaxRowOnlyNumberMatchWholeGridOperatorCombination = RowOnly<MinMaxNumberMatchWholeGridOperatorCombination>;
using MinMaxColumnOnlyNumberMatchWholeGridOperatorCombination =
    ColumnOnly<MinMaxNumberMatchWholeGridOperatorCombination>;

} // namespace bristlow
