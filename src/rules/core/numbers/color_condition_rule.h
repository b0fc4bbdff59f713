// The base of the rules that plant a line in which all numbers of a colour have some property, or all lack it.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

class ColorConditionOperatorCombination : public OperatorCombination {
public:
    using OperatorCombination::OperatorCombination;

protected:
    struct ColoredNumber {
        GridStyle style;
        int number = 0;
    };
    using ColoredNumbers = std::vector<ColoredNumber>;

    struct ColorCondition {
        GridStyle style;
        bool hasProperty;
    };
    using StyleDictionary = std::vector<ColorCondition>;

    virtual int drawLineNumber(bool hasProperty) const = 0;

    /// Each block takes one of the dictionary's colours, and a number that meets that colour's condition.
    ColoredNumbers getSelectedMatchConditionNumbers(int count, const StyleDictionary& styleDictionary) const;
    /// The same, with numbers that break it.
    ColoredNumbers getOppositeMatchConditionNumbers(int count, StyleDictionary styleDictionary) const;

    /// The planted blocks run along the line from the left or the top. The others take the filler's numbers in
    /// reading order.
    static GridBlockMatrix gridAroundLine(int numRows, int numColumns, const Styles& styles, const Swipe& line,
                                          const ColoredNumbers& planted, const Numbers& filler);
    /// Repaints the start of a line, from the left or the top.
    static void plant(GridBlockMatrix& grid, const Swipe& line, const ColoredNumbers& blocks);
};

} // namespace bristlow
