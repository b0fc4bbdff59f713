// Contents whose rows take less of the block the fewer items they hold: rectangles, triangles, nested shapes, boxes.
#pragma once

#include "grid/contents/tiled_content.h"

namespace bristlow {

/// A single item stands clear of the edges; a single row is kept flat; more rows take the whole block.
constexpr Anchors framedContentArea(int count, int maxColumns)
{
    if (count == 1)
        return {0.1, 0.15, 0.9, 0.85};
    return count <= maxColumns ? Anchors{0.05, 0.2, 0.95, 0.8} : Anchors{0, 0, 1, 1};
}

template <class ItemType>
class FramedContentOf : public TiledContentOf<ItemType> {
public:
    using TiledContentOf<ItemType>::TiledContentOf;

private:
    Anchors contentArea() const final
    {
        return framedContentArea(static_cast<int>(this->gridBlockContentCreationInfo.size()), this->maxColumns);
    }
};

} // namespace bristlow
