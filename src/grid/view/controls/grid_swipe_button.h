// A button at the start of a row or column. A tap on it counts as a swipe along that line.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/widgets/button.h"
#include "rules/core/swipe.h"

namespace bristlow {

class GridSwipeButton : public Component {
public:
    static constexpr const char* GRID_BUTTON_TAP_NOTIFICATION = "GRID_BUTTON_TAP_NOTIFICATION";
    /// Holds a SwipeDirection.
    static constexpr const char* GRID_BUTTON_TAP_SWIPE_DIRECTION_KEY = "GRID_BUTTON_TAP_SWIPE_DIRECTION_KEY";
    /// Holds an int.
    static constexpr const char* GRID_BUTTON_TAP_ROW_COLUMN_NUM_KEY = "GRID_BUTTON_TAP_ROW_COLUMN_NUM_KEY";
    static constexpr float MUTED_ALPHA = 0.2f;

    std::optional<int> row;
    std::optional<int> column;
    Handle<Button> swipeButton;
    std::vector<Handle<Graphic>> buttonGraphics;

    bool isActive() const { return isActive_; }
    void setIsActive(bool active);
    // These two apply even when nothing changes.
    // Kept by design: nothing in the game calls it.
    void enableAndUnmuteSwipeButton() { applyState(true); }
    // Kept by design: nothing in the game calls it.
    void disableAndMuteSwipeButton() { applyState(false); }
    // These two only show and hide.
    // Kept by design: nothing in the game calls it.
    void enableSwipeButton() { showSwipeButton(true); }
    void disableSwipeButton() { showSwipeButton(false); }

    void changeGraphicsAlpha(float alpha);
    void muteGraphic() { changeGraphicsAlpha(MUTED_ALPHA); }
    void unmuteGraphic() { changeGraphicsAlpha(1); }

    void leftToRightSwipe() const;
    void rightToLeftSwipe() const;
    void topToBottomSwipe() const;

private:
    void applyState(bool active);
    void showSwipeButton(bool shown);

    bool isActive_ = true;
};

void registerSwipeButtonTemplates();

} // namespace bristlow
