// The older form of a block, from when a grid held nothing but numbers. The game no longer uses it.
#pragma once

#include "foundation/util/no_number.h"
#include "grid/contents/number_contents.h"

namespace bristlow::legacy {

struct GridNumber {
    /// A result has no row and no column.
    int rowNum = NO_NUMBER;
    int columnNum = NO_NUMBER;
    int gridNumber = NO_NUMBER;
    GridStyle gridStyle;

    GridBlockInfo asBlock() const { return {rowNum, columnNum, numberContent(gridNumber), gridStyle}; }
    bool operator==(const GridNumber&) const = default;
};

using GridNumbers = std::vector<GridNumber>;
using GridNumberMatrix = Matrix<GridNumber>;

} // namespace bristlow::legacy
