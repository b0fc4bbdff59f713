// The rows and columns of a grid of number cells, and what an operator makes of them.
#pragma once

#include "legacy/rules/grid_number.h"
#include "rules/core/operators/operator.h"

namespace bristlow::legacy {

/// In the order of the swipe. Throws std::out_of_range for a line outside the grid.
GridNumbers lineOf(const GridNumberMatrix& allNumbers, const Swipe& swipe);

/// In order of first appearance.
std::vector<GridStyle> getGridStylesUsed(const GridNumbers& selectedNumbers);
GridNumbers getGridNumbersForStyle(GridNumbers gridNumbers, const GridStyle& style);
std::vector<int> retrieveIntegerNumbersFromGridNumbers(const GridNumbers& gridNumbers);

/// Of cells of one colour; there must be at least one.
GridNumber resultOf(const GridNumbers& cells, const IOperator& selectedOperator, const Parameters& parameters = {});

} // namespace bristlow::legacy
