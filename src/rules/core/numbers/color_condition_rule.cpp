/*
 * Produces coloured numbers that keep or break a condition set for each colour, and puts them on a
 * line of a grid. The subclass supplies the numbers through drawLineNumber. The blocks can then go
 * in while a new grid is being built around the line, or over the blocks of a grid that already
 * exists.
 */
#include "rules/core/numbers/color_condition_rule.h"

#include "engine/core/random.h"
#include "rules/core/grid_filling.h"

namespace bristlow {

auto ColorConditionOperatorCombination::getSelectedMatchConditionNumbers(int count,
                                                                         const StyleDictionary& styleDictionary) const
    -> ColoredNumbers
{
    ColoredNumbers blocks;
    while (std::ssize(blocks) < count) {
        // Style and property come from the same entry, which ties the number to its colour.
        // Colours are drawn independently, so one may fill the line and another be absent. The
        // dictionary needs at least one entry if the count is positive.
        const ColorCondition color = Random::pick(styleDictionary);
        blocks.push_back({color.style, drawLineNumber(color.hasProperty)});
    }
    return blocks;
}

auto ColorConditionOperatorCombination::getOppositeMatchConditionNumbers(int count,
                                                                         StyleDictionary styleDictionary) const
    -> ColoredNumbers
{
    // The dictionary came by value, so the caller's conditions stay as they were. If red must have
    // the property and blue must lack it, red now lacks it and blue has it, and each block drawn
    // breaks the condition.
    for (ColorCondition& color : styleDictionary)
        color.hasProperty = !color.hasProperty;
    return getSelectedMatchConditionNumbers(count, styleDictionary);
}

GridBlockMatrix ColorConditionOperatorCombination::gridAroundLine(int numRows, int numColumns, const Styles& styles,
                                                                  const Swipe& line, const ColoredNumbers& planted,
                                                                  const Numbers& filler)
{
    // Only the blocks off the line draw a colour.
    std::size_t filled = 0;
    GridBlockMatrix grid(numRows, numColumns);
    for (int row = 0; row < numRows; ++row) {
        for (int column = 0; column < numColumns; ++column) {
            if (const std::optional<int> place = line.placeOf(row, column)) {
                // There must be a planted block for each place on the line; at() throws if one is
                // missing.
                const ColoredNumber& block = planted.at(*place);
                grid.at(row, column) = {row, column, numberContent(block.number), block.style};
            } else {
                const GridStyle style = Random::pick(styles);
                // The filler index moves on only for blocks off the line: in a 4 by 4 grid whose
                // second row is the line, the third row continues with filler number 4, and 12
                // numbers are enough.
                grid.at(row, column) = {row, column, numberContent(filler.at(filled++)), style};
            }
        }
    }
    return grid;
}

void ColorConditionOperatorCombination::plant(GridBlockMatrix& grid, const Swipe& line, const ColoredNumbers& blocks)
{
    for (GridBlockInfo& block : grid) {
        const std::optional<int> place = line.placeOf(block.rowNum, block.columnNum);
        // Places past the end of the list keep their old style and number, so 2 blocks on a line
        // of 4 change just its first two. Surplus blocks are ignored.
        if (place && *place < std::ssize(blocks)) {
            block.gridStyle = blocks[*place].style;
            block.gridBlockContentInfo = numberContent(blocks[*place].number);
        }
    }
}

} // namespace bristlow
