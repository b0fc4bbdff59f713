// The game's standard rule: find the line whose sum, difference or product is the target. The way of the swipe says
// which.
#pragma once

#include "rules/core/grid_filling.h"
#include "rules/core/operators/numeric_operators.h"

namespace bristlow {

inline constexpr std::string_view RESULT_MATCH_OPERATOR_COMBINATION_ID = "RESULT_MATCH_OPERATOR_COMBINATION_ID";

/// Each is a plus, a minus or a multiplication of the rule's own, or null for a way that is never right.
struct OperatorsCombo {
    OperatorPtr leftOperator = chainOf(PlusOperator{});
    OperatorPtr rightOperator = chainOf(MinusOperator{});
    OperatorPtr topOperator = chainOf(MultiplicationOperator{});
};

class ResultMatchOperatorCombination : public BaseAbstractNumericOperatorCombinationTemplate {
public:
    /// Throws std::invalid_argument for an operator of another kind.
    ResultMatchOperatorCombination(int gridStyles, int resultStyles, const OperatorsCombo& operators = {});

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::NUMBER; }
    float getRuleDisplayReadingTime() const override { return 0; }

protected:
    RuleSentence sentence() const override;
    Numbers generateNumbers(int numRows, int numColumns) override;
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;
};

} // namespace bristlow
