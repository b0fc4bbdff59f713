// Count the even, or the odd, numbers of a line.
#pragma once

#include "rules/core/grid_filling.h"

namespace bristlow {

inline constexpr std::string_view EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID = "EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID = "ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class EvenCountMatchOperatorCombination : public BaseAbstractNumericOperatorCombinationTemplate {
public:
    EvenCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::ODD_EVEN; }

protected:
    virtual NUMBER_TYPE counted() const { return NUMBER_TYPE::EVEN; }

    RuleSentence sentence() const override;
    Parameters parameters() const override { return {EMPTY_OBJECT, numberParameter(counted())}; }
    Numbers generateNumbers(int numRows, int numColumns) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
};

class OddCountMatchOperatorCombination : public EvenCountMatchOperatorCombination {
public:
    using EvenCountMatchOperatorCombination::EvenCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    NUMBER_TYPE counted() const override { return NUMBER_TYPE::ODD; }
    RuleSentence sentence() const override;
};

using EvenRowOnlyCountMatchOperatorCombination = RowOnly<EvenCountMatchOperatorCombination>;
using EvenColumnOnlyCountMatchOperatorCombination = ColumnOnly<EvenCountMatchOperatorCombination>;
using OddRowOnlyCountMatchOperatorCombination = RowOnly<OddCountMatchOperatorCombination>;
using OddColumnOnlyCountMatchOperatorCombination = ColumnOnly<OddCountMatchOperatorCombination>;

} // namespace bristlow
