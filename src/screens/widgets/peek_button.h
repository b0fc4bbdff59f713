// The blinking eye that lets the player look at the grid behind a panel, and then brings the panel back.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"

namespace bristlow {

class Label;

class PeekButton : public Component {
public:
    /// With true when the grid is to be seen.
    Signal<bool> toggled;
    /// Only the eye blinks, so that no tap is lost.
    Handle<Label> eye;

    void activateShowHideButton();
    void deactivateShowHideButton();
    void toggle();

private:
    Tween showHideSequence_;
    bool isPeeking_ = false;
};

/// Named "peek", at the top right of a full-screen parent and clear of the score bar. Hidden until it is activated.
PeekButton& buildPeekButton(Node& parent);

} // namespace bristlow
