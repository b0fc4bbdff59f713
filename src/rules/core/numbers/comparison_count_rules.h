// Count the numbers of a line that are below, or above, a given one. No block holds that number itself.
#pragma once

#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class LessThanNumberCountMatchOperatorCombination : public PropertyCountOperatorCombination {
public:
    LessThanNumberCountMatchOperatorCombination(int numberToCompare, int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override
    {
        return GeneratorInterface::LESS_THAN_GREATER_THAN;
    }

    const int numberToCompare;

protected:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
};

class GreaterThanNumberCountMatchOperatorCombination : public LessThanNumberCountMatchOperatorCombination {
public:
    using LessThanNumberCountMatchOperatorCombination::LessThanNumberCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

using LessThanNumberCountMatchRowOnlyOperatorCombination = RowOnly<LessThanNumberCountMatchOperatorCombination>;
using LessThanNumberCountMatchColumnOnlyOperatorCombination = ColumnOnly<LessThanNumberCountMatchOperatorCombination>;
using GreaterThanNumberCountMatchRowOnlyOperatorCombination = RowOnly<GreaterThanNumberCountMatchOperatorCombination>;
using GreaterThanNumberCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<GreaterThanNumberCountMatchOperatorCombination>;

} // namespace bristlow
