// Count the even, or the odd, numbers of a line.
#pragma once

#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID = "EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID = "ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class EvenCountMatchOperatorCombination : public PropertyCountOperatorCombination {
public:
    EvenCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::ODD_EVEN; }

protected:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
};

class OddCountMatchOperatorCombination : public EvenCountMatchOperatorCombination {
public:
    using EvenCountMatchOperatorCombination::EvenCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

using EvenRowOnlyCountMatchOperatorCombination = RowOnly<EvenCountMatchOperatorCombination>;
using EvenColumnOnlyCountMatchOperatorCombination = ColumnOnly<EvenCountMatchOperatorCombination>;
using OddRowOnlyCountMatchOperatorCombination = RowOnly<OddCountMatchOperatorCombination>;
using OddColumnOnlyCountMatchOperatorCombination = ColumnOnly<OddCountMatchOperatorCombination>;

} // namespace bristlow
