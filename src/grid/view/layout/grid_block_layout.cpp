/*
 * Rebuilds the block nodes for a generated grid and hands them on. Each block is instantiated
 * under the parent container, anchored by its row and column and given its number. Then the words
 * are brought to one size, the swipe buttons are laid out from the blocks, and the grid info takes
 * the blocks over. The parent container must be set; the two optional handles are checked before
 * use.
 */
#include "grid/view/layout/grid_block_layout.h"

#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "foundation/performance/performance_improvement.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/util.h"
#include "grid/contents/box_contents.h"
#include "grid/view/controls/grid_swipe_button_layout.h"
#include "grid/view/grid_info.h"

namespace bristlow {
namespace {

/// A short word drawn larger than a long one would give its length away, so the words of a grid all take
/// the largest size at which every one of them fits.
void showWordsInOneSize(const GridBlocks& blocks)
{
    std::vector<Handle<Label>> labels;
    for (const Handle<GridBlock>& block : blocks) {
        const auto& details = block->gridNumberDetails();
        // The cast gives null for missing content info as well as for other kinds of content, so
        // just the text-based blocks add their labels.
        if (details &&
            dynamic_cast<const TextBasedNumberLetterBoxGridBlockContentInfo*>(details->gridBlockContentInfo.get()))
            for (Label* label : block->contentContainer->findComponents<Label>())
                labels.emplace_back(label);
    }
    Util::syncRichTextFontSizes(labels);
}

} // namespace

void GridBlockLayout::layOutGrid(const GridBlockMatrix& gridNumbers)
{
    gridLayoutParentContainer->destroyChildren();

    GridBlocks blocks(gridNumbers.rows(), gridNumbers.columns());
    for (int row = 0; row < blocks.rows(); ++row) {
        for (int column = 0; column < blocks.columns(); ++column) {
            Node& node = instantiate(PrefabPaths::GRID_BLOCK_PREFAB_PATH, *gridLayoutParentContainer);
            PerformanceImprovement::improveRoundedRect(node);
            // Touchable, since a crooked swipe counts for the block that it began on.
            node.setAnchors(blockAnchors(gridNumbers, row, column)).setTouchable(true);
            blocks.at(row, column) = node.get<GridBlock>();
            blocks.at(row, column)->setGridNumberDetails(gridNumbers.at(row, column));
        }
    }

    showWordsInOneSize(blocks);

    // Must come before the move below, which gives `blocks` away.
    if (swipeButtonLayout)
        swipeButtonLayout->layoutButtons(blocks);
    if (currentGridInfo)
        currentGridInfo->currentGridBlocks = std::move(blocks);
}

Anchors GridBlockLayout::blockAnchors(const GridBlockMatrix& grid, int row, int column) const
{
    const float space = spaceWidthPercentage;
    const int longest = std::max(grid.rows(), grid.columns());
    // The longer direction decides, so blocks stay square in an oblong grid. Five in a line get (1
    // - 4 * 0.04) / 5 = 0.168 each; three would get 0.307 and are held to 0.25.
    const float side = std::min((1 - (longest - 1) * space) / longest, maxBlockSizePercentage);
    const auto margin = [&](int count) {
        // Half of what the blocks and gaps leave over: for three blocks of 0.25, (1 - 0.75 - 0.08)
        // / 2 = 0.085. Rounding to thousandths clears the float residue when the line is already
        // full.
        return std::nearbyint((1 - count * side - (count - 1) * space) / 2 * 1000) / 1000;
    };

    const float left = margin(grid.columns()) + column * (side + space);
    // Anchors count upwards while rows count downwards. In a 3 by 3 grid, row 1 has its top at 1 -
    // 0.085 - 0.29 = 0.625 and its bottom at 0.375.
    const float top = 1 - margin(grid.rows()) - row * (side + space);
    return {left, top - side, left + side, top};
}

} // namespace bristlow
