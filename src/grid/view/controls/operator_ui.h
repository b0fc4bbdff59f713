// One side of the grid: the panel with that side's operator symbol, which also rules over its swipe buttons.
#pragma once

#include "engine/text/label.h"
#include "grid/view/controls/grid_swipe_button.h"

namespace bristlow {

class OperatorUI : public Component {
public:
    using SwipeButtons = std::vector<Handle<GridSwipeButton>>;

    std::vector<Handle<Graphic>> uiGraphics;
    Handle<Label> operatorTextContainer;
    /// From 0 to 255.
    float mutedGraphicsAlpha = 75;

    void showSymbol(std::string_view symbol) const;
    /// The symbol's own scale, from which it may be pulsed.
    Vec2 symbolScale() const;

    /// By row or column.
    const SwipeButtons& operatorSwipeButtons() const { return operatorSwipeButtons_; }
    /// The buttons take the panel's state, and a muted panel comes back.
    void setOperatorSwipeButtons(SwipeButtons buttons);
    void forEachSwipeButton(const std::function<void(GridSwipeButton&)>& action) const;
    void disableSwipeButtons() const { forEachSwipeButton(&GridSwipeButton::disableSwipeButton); }
    /// Gives back the buttons that a marked line took, unless the panel itself is off.
    void reopenSwipeButtons() const;

    bool isActive() const { return isActive_; }
    void setIsActive(bool active);
    // Kept by design: nothing in the game calls it.
    void enableOperator() { applyState(true); }
    // Kept by design: nothing in the game calls it.
    void disableOperator() { applyState(false); }

    // A disabled panel ignores both: its label still holds the symbol of an earlier rule.
    void showMuted();
    void showUnmuted();

private:
    void applyState(bool active);
    void setLook(bool bright, float symbolAlpha);

    SwipeButtons operatorSwipeButtons_;
    bool isActive_ = true;
};

/// Draws the panel in an operator band, upright or lying.
OperatorUI& addOperatorPanel(Node& band);

} // namespace bristlow
