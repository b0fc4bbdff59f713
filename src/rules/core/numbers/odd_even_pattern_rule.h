// Find the line in which the numbers of each colour are all odd, or all even.
#pragma once

#include "rules/core/numbers/number_planting.h"

namespace bristlow {

inline constexpr std::string_view ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID =
    "ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID";

class OddEvenNumbersMatchOperatorCombination : public OperatorCombination {
public:
    OddEvenNumbersMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::ODD_EVEN; }

protected:
    RuleSentence sentence() const override;
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;

private:
    struct ColorParity {
        GridStyle style;
        bool isOdd;
    };
    using Pattern = std::vector<ColorParity>;

    static Pattern drawPattern(int length, const Styles& styles);
    ColoredNumber blockOf(const Pattern& pattern, bool opposite = false) const;
    /// Makes the lines beside the answer look like it.
    void addNearMisses(GridBlockMatrix& grid, const Swipe& line, const Pattern& pattern) const;
};

using OddEvenRowOnlyNumbersMatchOperatorCombination = RowOnly<OddEvenNumbersMatchOperatorCombination>;
using OddEvenColumnOnlyNumbersMatchOperatorCombination = ColumnOnly<OddEvenNumbersMatchOperatorCombination>;

} // namespace bristlow
