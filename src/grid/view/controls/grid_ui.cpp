/*
 * Finds the panel and the button that belong to a swipe, and passes changes of look or state on to
 * the panels that exist. The group operations go through panels(), which drops the absent ones,
 * while lookups for one swipe go through panelFor and swipeButton and yield null when nothing
 * matches.
 */
#include "grid/view/controls/grid_ui.h"

#include <utility>

namespace bristlow {

std::vector<OperatorUI*> GridUI::panels() const
{
    std::vector present{leftOperatorUI.get(), rightOperatorUI.get(), topOperatorUI.get()};
    std::erase(present, nullptr);
    return present;
}

OperatorUI* GridUI::panelFor(SwipeDirection direction) const
{
    switch (direction) {
    case SwipeDirection::LEFT_TO_RIGHT: return leftOperatorUI.get();
    case SwipeDirection::RIGHT_TO_LEFT: return rightOperatorUI.get();
    case SwipeDirection::UP_TO_DOWN: return topOperatorUI.get();
    // Any other direction has no panel, so lookups for it end in null.
    default: return nullptr;
    }
}

GridSwipeButton* GridUI::swipeButton(SwipeDirection direction, std::optional<int> line) const
{
    const OperatorUI* panel = panelFor(direction);
    if (!panel || !line || *line < 0 || std::cmp_greater_equal(*line, panel->operatorSwipeButtons().size()))
        return nullptr;
    return panel->operatorSwipeButtons()[*line].get();
}

void GridUI::disableAllSwipeButtons() const
{
    for (const OperatorUI* panel : panels())
        panel->disableSwipeButtons();
}

void GridUI::unmuteSwipeButtonGraphic(SwipeDirection swipeDirection, std::optional<int> rowNum,
                                      std::optional<int> colNum) const
{
    // Only the number that fits the direction is used; the other may be unset.
    if (GridSwipeButton* button = swipeButton(swipeDirection, isAlongRow(swipeDirection) ? rowNum : colNum))
        button->unmuteGraphic();
}

void GridUI::showMuted() const
{
    for (OperatorUI* panel : panels())
        panel->showMuted();
}

void GridUI::showUnmuted() const
{
    for (OperatorUI* panel : panels())
        panel->showUnmuted();
}

void GridUI::reopenSwipeButtons() const
{
    for (const OperatorUI* panel : panels())
        panel->reopenSwipeButtons();
}

} // namespace bristlow
