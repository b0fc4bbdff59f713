// Count the blank blocks of a line, or those that show a number.
#pragma once

#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

inline constexpr std::string_view EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";
inline constexpr std::string_view NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID =
    "NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID";

class EmptyBlocksCountMatchOperatorCombination : public PropertyCountOperatorCombination {
public:
    EmptyBlocksCountMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::NUMBER; }

protected:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    Numbers numbersWithProperty(int count) override;
    Numbers numbersWithoutProperty(int count) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
};

class NonEmptyBlocksCountMatchOperatorCombination : public EmptyBlocksCountMatchOperatorCombination {
public:
    using EmptyBlocksCountMatchOperatorCombination::EmptyBlocksCountMatchOperatorCombination;

    RuleTraits traits() const override;

protected:
    bool countsProperty() const override { return false; }
    RuleSentence sentence() const override;
};

using EmptyBlocksCountMatchRowOnlyOperatorCombination = RowOnly<EmptyBlocksCountMatchOperatorCombination>;
using EmptyBlocksCountMatchColumnOnlyOperatorCombination = ColumnOnly<EmptyBlocksCountMatchOperatorCombination>;
using NonEmptyBlocksCountMatchRowOnlyOperatorCombination = RowOnly<NonEmptyBlocksCountMatchOperatorCombination>;
using NonEmptyBlocksCountMatchColumnOnlyOperatorCombination = ColumnOnly<NonEmptyBlocksCountMatchOperatorCombination>;

} // namespace bristlow
