// A slow rain of number blocks, from the moment it exists.
#pragma once

#include "character/effects/falling_pieces.h"
#include "grid/model/grid_style.h"

namespace bristlow {

class GridBlock;

class FallingGridBlocksAnimation : public FallingPieces {
public:
    GridStyleId gridBlockGridStyleId = GridStyleId::HIGH_SCORE_BACKGROUND_BLOCK;
    /// Takes the place of the style above.
    std::optional<GridStyle> gridStyleToUse;

    FallingGridBlocksAnimation();

    void startAnimation() { setFalling(true); }

private:
    Node& instantiatePiece() override;
    float normalizedHeight() const override;
    void decorate(Node& piece, const Sequence& fall) override;
};

/// A block that is only for show: cheap to draw, and never with a colour-blind symbol.
GridBlock& addOrnamentalBlock(Node& parent);

} // namespace bristlow
