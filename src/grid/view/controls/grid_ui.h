// The three operator panels around the grid. Any of them may be absent.
#pragma once

#include "grid/view/controls/operator_ui.h"

namespace bristlow {

class GridUI : public Component {
public:
    Handle<OperatorUI> leftOperatorUI;
    Handle<OperatorUI> rightOperatorUI;
    Handle<OperatorUI> topOperatorUI;

    std::vector<OperatorUI*> panels() const;
    /// The panel on the side where such a swipe starts, if there is one.
    OperatorUI* panelFor(SwipeDirection direction) const;
    /// That panel's button for this row or column, if there is one.
    GridSwipeButton* swipeButton(SwipeDirection direction, std::optional<int> line) const;

    /// For a grid that is only to be looked at.
    // Kept by design: nothing in the game calls it.
    void disableAllSwipeButtons() const;
    void unmuteSwipeButtonGraphic(SwipeDirection swipeDirection, std::optional<int> rowNum,
                                  std::optional<int> colNum) const;
    void showMuted() const;
    void showUnmuted() const;
    void reopenSwipeButtons() const;
};

} // namespace bristlow
