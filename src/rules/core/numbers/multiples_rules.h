// Find the line in which the numbers of each colour shown are all multiples of a number, or in which none is.
#pragma once

#include "rules/core/numbers/number_planting.h"

namespace bristlow {

inline constexpr std::string_view MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID";

class MultiplesNumberMatchOperatorCombination : public OperatorCombination {
public:
    MultiplesNumberMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::MULTIPLE; }
    /// Every target shows the number whose multiples are meant.
    Results shownTargets() const override;
    Node& instantiateRuleDisplayGameObject() override;

protected:
    virtual NUMBER_MULTIPLE wanted() const { return NUMBER_MULTIPLE::ALL_MULTIPLES; }

    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(multiple())}; }
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;

private:
    int multiple() const { return generator<IMultipleNumberGenerator>().getMultipleNumber(); }
    /// A number "fits" when it is of the wanted kind.
    int drawNumber(bool fits, int confusingChance) const;
    /// It has at least one block of a colour whose numbers all fit.
    ColoredNumbers drawAnswer(int length, const Styles& styles) const;
};

class NonMultiplesNumberMatchOperatorCombination : public MultiplesNumberMatchOperatorCombination {
public:
    using MultiplesNumberMatchOperatorCombination::MultiplesNumberMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    NUMBER_MULTIPLE wanted() const override { return NUMBER_MULTIPLE::NO_MULTIPLES; }
    RuleSentence sentence() const override;
};

using MultiplesNumberMatchRowOnlyOperatorCombination = RowOnly<MultiplesNumberMatchOperatorCombination>;
using MultiplesNumberMatchColumnOnlyOperatorCombination = ColumnOnly<MultiplesNumberMatchOperatorCombination>;
using NonMultiplesNumberMatchRowOnlyOperatorCombination = RowOnly<NonMultiplesNumberMatchOperatorCombination>;
using NonMultiplesNumberMatchColumnOnlyOperatorCombination = ColumnOnly<NonMultiplesNumberMatchOperatorCombination>;

} // namespace bristlow
