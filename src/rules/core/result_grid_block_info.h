// What a chain of operators makes of one colour of a line. A grid's targets are results too.
#pragma once

#include "grid/contents/number_contents.h"

#include <vector>

namespace bristlow {

struct ResultGridBlockInfo : GridBlockInfo {
    ResultGridBlockInfo(const GridStyle& style, ContentPtr content) : GridBlockInfo{-1, -1, std::move(content), style}
    {
    }
    ResultGridBlockInfo(const GridStyle& style, int number)
        : ResultGridBlockInfo(style, std::make_shared<NumericIntResultGridBlockContentInfo>(number))
    {
    }

    /// The other's content decides, so a target that is shown as a word still equals its plain number.
    bool Equals(const ResultGridBlockInfo& other) const
    {
        return other.gridStyle == gridStyle && gridBlockContentInfo && other.gridBlockContentInfo &&
               other.gridBlockContentInfo->Equals(*gridBlockContentInfo);
    }
};

using Results = std::vector<ResultGridBlockInfo>;

} // namespace bristlow
