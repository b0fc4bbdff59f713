// For the rules that decide which numbers, in which colours, go where.
#pragma once

#include "rules/core/operator_combination.h"

namespace bristlow {

struct ColoredNumber {
    GridStyle style;
    int number = 0;
};

using ColoredNumbers = std::vector<ColoredNumber>;

/// The planted blocks run along the line from the left or the top. The others take the filler's numbers in reading
/// order.
GridBlockMatrix gridAroundLine(int numRows, int numColumns, const Styles& styles, const Swipe& line,
                               const ColoredNumbers& planted, const Numbers& filler);
void repaint(GridBlockInfo& block, const ColoredNumber& look);

} // namespace bristlow
