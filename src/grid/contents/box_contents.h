// Contents made of box cells: single characters side by side, or words one under the other.
#pragma once

#include "grid/contents/tiled_content.h"
#include "grid/model/box_cell.h"

namespace bristlow {

/// Mirrored and upside-down cells turn over once the block is on stage.
class NumberLetterBoxGridBlockContentInfo : public TiledContentOf<BoxCell> {
public:
    using TiledContentOf::TiledContentOf;

    /// A box's outline, and the inset of its character, as a fraction of its width.
    float strokeWidthPercentage = 0.05f;

private:
    void draw(const Item& box, Node& cell, const GridStyle& style) override;
};

class TextBasedNumberLetterBoxGridBlockContentInfo : public BaseGridBlockContentInfo {
public:
    using Item = CellWord;

    explicit TextBasedNumberLetterBoxGridBlockContentInfo(std::vector<CellWord> words)
        : gridBlockContentCreationInfo(std::move(words))
    {
    }

    /// One word to a line.
    std::vector<CellWord> gridBlockContentCreationInfo;
    /// Extra space between characters, in em; unset or negative for none.
    std::optional<float> characterSpacing = 0.5f;
    /// Between lines, in canvas units.
    float spacing = 3;

    void addGridBlockContentUIElements(Node& parentContentContainer, const GridStyle& gridStyle) override;
};

} // namespace bristlow
