// Find the line that holds, in each colour shown, a block with the number shown.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

inline constexpr std::string_view NUMBER_MATCH_OPERATOR_COMBINATION_ID = "NUMBER_MATCH_OPERATOR_COMBINATION_ID";

class NumberMatchOperatorCombination : public OperatorCombination {
public:
    NumberMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::NUMBER; }
    /// Every target shows the number to find in its colour.
    Results shownTargets() const override;
    Node& instantiateRuleDisplayGameObject() override;

protected:
    RuleSentence sentence() const override;
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    Parameters getOperatorCombinationAdditionalInfo(const Blocks& group, const GridBlockMatrix&,
                                                    const Swipe&) const override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;

private:
    void setUpResultsBasedOnSelectedRowColumn(const Blocks& answer);
    std::optional<int> numberToFind(const GridStyle& style) const;

    /// One block for each colour of the answer.
    Blocks numbersToMatchInfo_;
};

using NumberMatchRowOnlyOperatorCombination = RowOnly<NumberMatchOperatorCombination>;
using NumberMatchColumnOnlyOperatorCombination = ColumnOnly<NumberMatchOperatorCombination>;

} // namespace bristlow
