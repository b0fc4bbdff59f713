// Count the positive, or the negative, numbers of a line. Zero is positive.
#pragma once

#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class PositiveNumberBlocksCountMatchOperatorCombination : public PropertyCountOperatorCombination {
public:
    PositiveNumberBlocksCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::NUMBER; }

protected:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
};

class NegativeNumberBlocksCountMatchOperatorCombination : public PositiveNumberBlocksCountMatchOperatorCombination {
public:
    using PositiveNumberBlocksCountMatchOperatorCombination::PositiveNumberBlocksCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

using PositiveNumberBlocksCountMatchRowOnlyOperatorCombination =
    RowOnly<PositiveNumberBlocksCountMatchOperatorCombination>;
using PositiveNumberBlocksCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<PositiveNumberBlocksCountMatchOperatorCombination>;
using NegativeNumberBlocksCountMatchRowOnlyOperatorCombination =
    RowOnly<NegativeNumberBlocksCountMatchOperatorCombination>;
using NegativeNumberBlocksCountMatchColumnOnlyOperatorCombination =
    ColumnOnly<NegativeNumberBlocksCountMatchOperatorCombination>;

} // namespace bristlow
