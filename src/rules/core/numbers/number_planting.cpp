/*
 * Builds a grid whose answer line takes given colours and numbers, while the other blocks keep the
 * colours from fillGrid and take the filler's numbers in turn.
 */
#include "rules/core/numbers/number_planting.h"

#include "rules/core/grid_filling.h"

namespace bristlow {

GridBlockMatrix gridAroundLine(int numRows, int numColumns, const Styles& styles, const Swipe& line,
                               const ColoredNumbers& planted, const Numbers& filler)
{
    GridBlockMatrix grid = fillGrid(numRows, numColumns, styles, [](int, int) { return nullptr; });
    // Advances only for blocks off the line: 3 rows by 4 columns with a row answer need 4 planted
    // blocks and 8 filler numbers. at() throws if either runs short.
    std::size_t filled = 0;
    for (GridBlockInfo& block : grid) {
        const std::optional<int> place = line.placeOf(block.rowNum, block.columnNum);
        repaint(block, place ? planted.at(*place) : ColoredNumber{block.gridStyle, filler.at(filled++)});
    }
    return grid;
}

void repaint(GridBlockInfo& block, const ColoredNumber& look)
{
    block.gridStyle = look.style;
    block.gridBlockContentInfo = numberContent(look.number);
}

} // namespace bristlow
