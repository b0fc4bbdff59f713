// Scrolls one long line through a window without end: as the line's tail leaves, a second copy follows it in.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"

namespace bristlow {

class ScrollingText : public Component {
public:
    /// The window.
    Handle<Node> parentContainerTransform;
    /// Carries both copies. At rest it is just past the window's right edge.
    Handle<Node> firstTextContainerRectTransform;
    TextStyle style;
    Color color;

    /// Two or more tabs make a gap; no tag may reach across one.
    void startScrollingTextAnimationWithText(std::string_view text, float durationOfScreenWidthScroll);
    void stopScrollingTextAnimation();

private:
    /// Returns where the copy ends.
    float addCopy(std::string_view text, float left) const;

    Tween scroll_;
};

} // namespace bristlow
