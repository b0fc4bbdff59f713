#include "grid/contents/tiled_content.h"

#include "engine/scene/layout.h"

#include <algorithm>

namespace bristlow {

void TiledContent::addGridBlockContentUIElements(Node& parentContentContainer, const GridStyle& gridStyle)
{
    killTweens();
    const int count = itemCount();
    if (count == 0)
        return;

    stretchContentArea(parentContentContainer);
    Node& rows = parentContentContainer.addChild("main_Parent", contentArea());
    rows.add<VerticalLayout>(StackOptions{.spacing = spacing});
    drawing_ = rows;

    const int perRow = std::clamp(maxColumns, 1, count);
    for (int first = 0; first < count; first += perRow) {
        const int inRow = std::min(perRow, count - first);
        // A short last row is narrowed so that its items are as wide as the others, whatever the block's size.
        const float margin = (1 - static_cast<float>(inRow) / perRow) / 2;
        Node& row = rows.addChild("horizontalLayoutParent", {margin, 0, 1 - margin, 1});
        row.setOffsets({margin * spacing, 0}, {-margin * spacing, 0});
        row.add<HorizontalLayout>(StackOptions{.spacing = spacing});
        for (int index = first; index < first + inRow; ++index)
            drawItem(index, row.addChild("boxTextParentContainer"), gridStyle);
    }
}

void TiledContent::onGridBlockDestroyed()
{
    // On a second try the new block has drawn this content before the old one goes; those tweens must live.
    if (!drawing_ || drawing_->isDestroyed())
        killTweens();
}

void TiledContent::playTweens()
{
    for (const Tween& tween : tweens_)
        tween.play();
}

void TiledContent::killTweens()
{
    for (const Tween& tween : tweens_)
        tween.kill();
    tweens_.clear();
}

Anchors TiledContent::contentArea() const
{
    if (itemCount() == 1)
        return {0.1, 0.15, 0.9, 0.85};
    return itemCount() <= maxColumns ? Anchors{0.05, 0.2, 0.95, 0.8} : Anchors{};
}

} // namespace bristlow
