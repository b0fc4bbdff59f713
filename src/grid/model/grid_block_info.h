// One block of a generated grid, as a value: where it stands, what it shows and in which colours.
#pragma once

#include "grid/model/base_grid_block_content_info.h"
#include "grid/model/matrix.h"

namespace bristlow {

struct GridBlockInfo {
    /// From the top.
    int rowNum = 0;
    /// From the left.
    int columnNum = 0;
    /// May be null.
    ContentPtr gridBlockContentInfo;
    GridStyle gridStyle;

    /// Null unless the content is of this kind, or derives from it.
    template <class Content>
    Content* contentAs() const
    {
        return dynamic_cast<Content*>(gridBlockContentInfo.get());
    }
};

using GridBlockMatrix = Matrix<GridBlockInfo>;

} // namespace bristlow
