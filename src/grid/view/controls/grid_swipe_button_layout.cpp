#include "grid/view/controls/grid_swipe_button_layout.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"

namespace bristlow {

void GridSwipeButtonLayout::layoutButtons(const GridBlocks& blocks) const
{
    layOutSide(blocks, SwipeDirection::LEFT_TO_RIGHT, *leftButtonContainer, PrefabPaths::LEFT_SWIPE_BUTTON_PREFAB_PATH);
    layOutSide(blocks, SwipeDirection::RIGHT_TO_LEFT, *rightButtonContainer,
               PrefabPaths::RIGHT_SWIPE_BUTTON_PREFAB_PATH);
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
        button.swipeButton->node().setName("swipe" + Swipe(direction, line).name());
        buttons.emplace_back(button);
    }

    if (OperatorUI* panel = gridUI ? gridUI->panelFor(direction) : nullptr)
        panel->setOperatorSwipeButtons(std::move(buttons));
}

} // namespace bristlow
