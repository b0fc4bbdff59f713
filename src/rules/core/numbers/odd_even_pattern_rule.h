// Find the line in which the numbers of each colour are all odd, or all even.
#pragma once

#include "rules/core/numbers/color_condition_rule.h"

namespace bristlow {

inline constexpr std::string_view ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID";

class OddEvenNumbersMatchOperatorCombination : public ColorConditionOperatorCombination {
public:
    OddEvenNumbersMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::ODD_EVEN; }

protected:
    RuleSentence sentence() const override;
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;
    int drawLineNumber(bool isOdd) const override;

private:
    static StyleDictionary getSelectedMatchConditionStyleDictionary(int count, const Styles& styles);
    /// A grid whose other lines look like the answer at first sight.
    GridBlockMatrix gridWithNearMisses(int numRows, int numColumns, const Styles& styles, const Swipe& line,
                                       const ColoredNumbers& planted, const StyleDictionary& pattern) const;
};

using OddEvenRowOnlyNumbersMatchOperatorCombination = RowOnly<OddEvenNumbersMatchOperatorCombination>;
using OddEvenColumnOnlyNumbersMatchOperatorCombination = ColumnOnly<OddEvenNumbersMatchOperatorCombination>;

} // namespace bristlow
