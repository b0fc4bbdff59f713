// Find the line in which the numbers of each colour shown are all multiples of a number, or in which none is.
#pragma once

#include "rules/core/numbers/color_condition_rule.h"

namespace bristlow {

inline constexpr std::string_view MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID";

class MultiplesNumberMatchOperatorCombination : public ColorConditionOperatorCombination {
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
    int drawLineNumber(bool isMultiple) const override;

private:
    int multiple() const { return generator<IMultipleNumberGenerator>().getMultipleNumber(); }
    bool wantsMultiples() const { return wanted() == NUMBER_MULTIPLE::ALL_MULTIPLES; }
    /// From the chance, in percent, that a number is of the wanted kind.
    bool drawIsMultiple(int wantedChance) const;
    int drawNumber(bool isMultiple, int confusingChance) const;
    /// Most colours get the wanted condition, and at least one does.
    StyleDictionary getSelectedMatchConditionStyleDictionary(const Styles& styles) const;
    /// It has at least one block of such a colour.
    ColoredNumbers drawAnswer(int length, const StyleDictionary& styleDictionary) const;
    Numbers getGridFillNumbers(int count) const;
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
