// What the picture, clock and box contents share: items in centred rows, whose animations wait for the block to come
// on stage.
#pragma once

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "grid/model/base_grid_block_content_info.h"

#include <vector>

namespace bristlow {

class TiledContent : public BaseGridBlockContentInfo {
public:
    ~TiledContent() override { killTweens(); }

    int maxColumns = 2;
    /// Between rows and between items, in canvas units.
    float spacing = 3;

    void addGridBlockContentUIElements(Node& parentContentContainer, const GridStyle& gridStyle) final;
    void onGridBlockAppearOnStage() final { playTweens(); }
    void onGridBlockDestroyed() final;

    /// Holds the tween back until the block is on stage.
    void addAppearTween(const Tween& tween) { tweens_.push_back(tween.pause()); }
    void addRunningTween(const Tween& tween) { tweens_.push_back(tween); }
    void playTweens();
    void killTweens();

protected:
    virtual int itemCount() const = 0;
    virtual void drawItem(int index, Node& cell, const GridStyle& style) = 0;
    /// The part of the container that the rows take.
    virtual Anchors contentArea() const;
    /// Before the rows are made: a content may widen the block's content area, the container's parent.
    virtual void stretchContentArea(Node& /*parentContentContainer*/) const {}

private:
    std::vector<Tween> tweens_;
    Handle<Node> drawing_;
};

template <class ItemType>
class TiledContentOf : public TiledContent {
public:
    using Item = ItemType;

    explicit TiledContentOf(std::vector<Item> items) : gridBlockContentCreationInfo(std::move(items)) {}

    /// In reading order.
    std::vector<Item> gridBlockContentCreationInfo;

private:
    virtual void draw(const Item& item, Node& cell, const GridStyle& style) = 0;

    int itemCount() const final { return static_cast<int>(gridBlockContentCreationInfo.size()); }
    void drawItem(int index, Node& cell, const GridStyle& style) final
    {
        draw(gridBlockContentCreationInfo[index], cell, style);
    }
};

} // namespace bristlow
