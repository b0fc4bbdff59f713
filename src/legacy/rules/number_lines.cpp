/*
 * Turns a swiped line into results. `lineOf` takes the cells out of the grid, the two style
 * functions split them by colour, and `resultOf` runs an operator on one such group. All of them
 * work on copies, so the grid itself never changes.
 */
#include "legacy/rules/number_lines.h"

namespace bristlow::legacy {

GridNumbers lineOf(const GridNumberMatrix& allNumbers, const Swipe& swipe)
{
    const std::optional<int> row = swipe.correctRowNum();
    GridNumbers line = row ? allNumbers.row(*row) : allNumbers.column(swipe.correctColNum().value_or(NO_NUMBER));
    // The operator gets the cells in this order, which matters wherever order changes the result:
    // a row of 8, 3, 1 becomes 1, 3, 8.
    if (swipe.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT)
        std::ranges::reverse(line);
    return line;
}

std::vector<GridStyle> getGridStylesUsed(const GridNumbers& selectedNumbers)
{
    std::vector<GridStyle> styles;
    for (const GridNumber& cell : selectedNumbers)
        if (std::ranges::count(styles, cell.gridStyle) == 0)
            styles.push_back(cell.gridStyle);
    return styles;
}

GridNumbers getGridNumbersForStyle(GridNumbers gridNumbers, const GridStyle& style)
{
    // The cells that remain keep their order, so each colour is still read along the swipe.
    std::erase_if(gridNumbers, [&style](const GridNumber& cell) { return cell.gridStyle != style; });
    return gridNumbers;
}

std::vector<int> retrieveIntegerNumbersFromGridNumbers(const GridNumbers& gridNumbers)
{
    std::vector<int> numbers(gridNumbers.size());
    std::ranges::transform(gridNumbers, numbers.begin(), &GridNumber::gridNumber);
    return numbers;
}

GridNumber resultOf(const GridNumbers& cells, const IOperator& selectedOperator, const Parameters& parameters)
{
    Blocks blocks(cells.size());
    std::ranges::transform(cells, blocks.begin(), &GridNumber::asBlock);
    // Only the operator's first result is used, and its colour is the one the operator gives it.
    const ResultGridBlockInfo result = selectedOperator.getOperatorResult(blocks, parameters, {}).at(0);
    return {.gridNumber = numberOf(result), .gridStyle = result.gridStyle};
}

} // namespace bristlow::legacy
