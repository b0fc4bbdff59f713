/*
 * Helpers that split a line by colour, find a step's parameter and turn results into the next
 * step's line.
 */
#include "rules/core/operators/operator_util.h"

#include <algorithm>

namespace bristlow::OperatorUtil {

// In order of first appearance: red, blue, red gives red, blue.
std::vector<GridStyle> getGridStylesUsed(const Blocks& blocks)
{
    std::vector<GridStyle> styles;
    for (const GridBlockInfo& block : blocks)
        if (std::ranges::find(styles, block.gridStyle) == styles.end())
            styles.push_back(block.gridStyle);
    return styles;
}

Blocks getGridBlockInfoObjectsForStyle(const Blocks& blocks, const GridStyle& style)
{
    Blocks group = blocks;
    // Erases from a copy, so the caller's line stays whole and the group keeps its order.
    std::erase_if(group, [&](const GridBlockInfo& block) { return block.gridStyle != style; });
    return group;
}

const Parameter& getCurrentOperatorAdditonalInfo(const Parameters& parameters, int chainedIndex)
{
    // A short list or a null entry both mean no parameter.
    const bool given = chainedIndex >= 0 && chainedIndex < std::ssize(parameters) && parameters[chainedIndex];
    return given ? *parameters[chainedIndex] : *EMPTY_OBJECT;
}

Blocks convertNumericIntResultIntoGridBlockInfo(const Results& results)
{
    return {results.begin(), results.end()};
}

} // namespace bristlow::OperatorUtil
