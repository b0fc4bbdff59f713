// The two ways to apply a function to a line, for any kind of content: to each colour, or to each block.
#pragma once

#include "rules/core/operators/operator.h"

#include <concepts>

namespace bristlow {

/// What an operator reads in a content: its number, or else its list of shapes, clocks, boxes or words.
template <class Content>
const auto& valueOf(const Content& content)
{
    if constexpr (std::derived_from<Content, NumericIntGridBlockContentInfo>)
        return content.gridContentNumber;
    else
        return content.gridBlockContentCreationInfo;
}

template <class Content>
using ValueOf = std::remove_cvref_t<decltype(valueOf(std::declval<Content>()))>;

namespace OperatorUtil {

/// In order of first appearance.
std::vector<GridStyle> getGridStylesUsed(const Blocks& blocks);
Blocks getGridBlockInfoObjectsForStyle(const Blocks& blocks, const GridStyle& style);
/// The empty parameter where the list has none.
const Parameter& getCurrentOperatorAdditonalInfo(const Parameters& parameters, int chainedIndex);
/// The results as a line, for the next step of a chain.
Blocks convertNumericIntResultIntoGridBlockInfo(const Results& results);

/// Skips the blocks that hold another kind of content.
template <class Content>
std::vector<ValueOf<Content>> extractValues(const Blocks& blocks)
{
    std::vector<ValueOf<Content>> values;
    for (const GridBlockInfo& block : blocks)
        if (const auto* content = block.contentAs<Content>())
            values.push_back(valueOf(*content));
    return values;
}

/// One result for each colour: the number that `resultOf` makes of that colour's values.
template <class Content, class Function>
Results resultsPerStyle(const Blocks& blocks, Function resultOf)
{
    Results results;
    for (const GridStyle& style : getGridStylesUsed(blocks))
        results.emplace_back(style, resultOf(extractValues<Content>(getGridBlockInfoObjectsForStyle(blocks, style))));
    return results;
}

/// The line with the content that `contentOf` makes of each value. Blocks of another kind drop out.
template <class Content, class Function>
Blocks mapBlocks(const Blocks& blocks, Function contentOf)
{
    Blocks mapped;
    for (const GridBlockInfo& block : blocks)
        if (const auto* content = block.contentAs<Content>())
            mapped.push_back({block.rowNum, block.columnNum, contentOf(valueOf(*content)), block.gridStyle});
    return mapped;
}

} // namespace OperatorUtil

} // namespace bristlow
