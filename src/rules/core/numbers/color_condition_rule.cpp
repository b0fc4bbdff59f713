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
        const ColorCondition color = Random::pick(styleDictionary);
        blocks.push_back({color.style, drawLineNumber(color.hasProperty)});
    }
    return blocks;
}

auto ColorConditionOperatorCombination::getOppositeMatchConditionNumbers(int count,
                                                                         StyleDictionary styleDictionary) const
    -> ColoredNumbers
{
    for (ColorCondition& color : styleDictionary)
        color.hasProperty = !color.hasProperty;
    return getSelectedMatchConditionNumbers(count, styleDictionary);
}

GridBlockMatrix ColorConditionOperatorCombination::gridAroundLine(int numRows, int numColumns, const Styles& styles,
                                                                  const Swipe& line, const ColoredNumbers& planted,
                                                                  const Numbers& filler)
{
    std::size_t filled = 0;
    GridBlockMatrix grid = fillGrid(numRows, numColumns, styles, [&](int row, int column) {
        return line.placeOf(row, column) ? nullptr : numberContent(filler.at(filled++));
    });
    plant(grid, line, planted);
    return grid;
}

void ColorConditionOperatorCombination::plant(GridBlockMatrix& grid, const Swipe& line, const ColoredNumbers& blocks)
{
    for (GridBlockInfo& block : grid) {
        const std::optional<int> place = line.placeOf(block.rowNum, block.columnNum);
        if (place && *place < std::ssize(blocks)) {
            block.gridStyle = blocks[*place].style;
            block.gridBlockContentInfo = numberContent(blocks[*place].number);
        }
    }
}

} // namespace bristlow
