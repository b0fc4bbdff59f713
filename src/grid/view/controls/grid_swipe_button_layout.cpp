#include "grid/view/controls/grid_swipe_button_layout.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"

namespace bristlow {
namespace {

/// Between an arrow's band and the first block, as a share of the grid's side.
constexpr float SNUG_MARGIN = 0.05f;

/// How far an arrow leaves its band to stand by the blocks of a small grid. It goes all the way or stays:
/// half out of the band, it would peep from under a marker's icon.
Vec2 stepTowardsBlocks(const Node& firstBlock, SwipeDirection direction, const Node& band)
{
    const bool isRow = isAlongRow(direction);
    const float margin = isRow ? firstBlock.anchors().min.x : 1 - firstBlock.anchors().max.y;
    const float step = (margin - SNUG_MARGIN) * firstBlock.parent()->size().x;
    if (step < (isRow ? band.size().x : band.size().y))
        return {};
    return isRow ? Vec2{direction == SwipeDirection::LEFT_TO_RIGHT ? step : -step, 0} : Vec2{0, -step};
}

} // namespace

void GridSwipeButtonLayout::layoutButtons(const GridBlocks& blocks) const
{
    // A scene without a band goes without that side's buttons.
    if (leftButtonContainer)
        layOutSide(blocks, SwipeDirection::LEFT_TO_RIGHT, *leftButtonContainer,
                   PrefabPaths::LEFT_SWIPE_BUTTON_PREFAB_PATH);
    if (rightButtonContainer)
        layOutSide(blocks, SwipeDirection::RIGHT_TO_LEFT, *rightButtonContainer,
                   PrefabPaths::RIGHT_SWIPE_BUTTON_PREFAB_PATH);
    if (topButtonContainer)
        layOutSide(blocks, SwipeDirection::UP_TO_DOWN, *topButtonContainer, PrefabPaths::TOP_SWIPE_BUTTON_PREFAB_PATH);
}

void GridSwipeButtonLayout::layOutSide(const GridBlocks& blocks, SwipeDirection direction, Node& band,
                                       std::string_view buttonPath) const
{
    band.destroyChildren();
    const bool isRow = isAlongRow(direction);
    const int count = isRow ? blocks.rows() : blocks.columns();

    OperatorUI::SwipeButtons buttons;
    for (int line = 0; line < count && !blocks.empty(); ++line) {
        const Anchors& block = (isRow ? blocks.at(line, 0) : blocks.at(0, line))->node().anchors();
        const Anchors slot = isRow ? Anchors{0, block.min.y, 1, block.max.y} : Anchors{block.min.x, 0, block.max.x, 1};
        GridSwipeButton& button = *instantiate(buttonPath, band).setAnchors(slot).get<GridSwipeButton>();
        (isRow ? button.row : button.column) = line;
        if (button.swipeButton) {
            button.swipeButton->node().setName("swipe" + Swipe(direction, line).name());
            button.swipeButton->node().setPosition(stepTowardsBlocks(blocks.at(0, 0)->node(), direction, band));
        }
        buttons.emplace_back(button);
    }

    if (OperatorUI* panel = gridUI ? gridUI->panelFor(direction) : nullptr)
        panel->setOperatorSwipeButtons(std::move(buttons));
}

} // namespace bristlow
