// One block on screen: its content on its style's background, with the style's symbol in colour-blind mode.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "grid/model/grid_block_info.h"

#include <optional>

namespace bristlow {

class GridBlock : public Component {
public:
    static constexpr float MUTED_ALPHA = 0.35f;

    /// The block but a rim clear of its rounded corners; a content may stretch it, and each drawing sets it back.
    Handle<Node> contentArea;
    /// Fills the content area, but for the strip that a colour-blind symbol takes while one is shown.
    Handle<Node> contentContainer;
    Handle<Graphic> textBackground;
    Handle<Node> colorblindModeContainer;
    Handle<Node> colorblindModeSymbolContainerParent;

    const std::optional<GridBlockInfo>& gridNumberDetails() const { return gridNumberDetails_; }
    void setGridNumberDetails(GridBlockInfo details);
    /// Draws the description again.
    void setUIProperties();
    /// False keeps the symbol off this block even in colour-blind mode.
    void toggleForceColorBlindMode(bool useColorBlindMode);

    /// Where the block was on the canvas when it was last drawn, so that no later bounce or shake moves it.
    const Rect& worldCoordinates() const { return worldCoordinates_; }

    /// Starts the content's animations.
    void onAppearOnStage();
    // Both ignore the time scale.
    void showMuted(float duration) { fadeTo(MUTED_ALPHA, duration); }
    void showUnmuted(float duration) { fadeTo(1, duration); }

private:
    void onDestroy() override;
    BaseGridBlockContentInfo* content() const;
    /// Whether one is shown.
    bool showColorBlindSymbol(const GridStyle& style);
    void placeContent(bool belowSymbol);
    void fadeTo(float opacity, float duration);

    std::optional<GridBlockInfo> gridNumberDetails_;
    Rect worldCoordinates_;
    Tween fade_;
    bool useColorBlindMode_ = true;
};

using GridBlocks = Matrix<Handle<GridBlock>>;

/// The block template; it fills its parent.
Node& buildGridBlock(Node& parent);
/// A block that shows this description.
GridBlock& addGridBlock(Node& parent, GridBlockInfo details, const Anchors& anchors = {});

/// The block and the five colour-blind symbols.
void registerGridBlockTemplates();

} // namespace bristlow
