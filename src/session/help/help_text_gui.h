// A few words with a pointer, which bob beside the piece of the game screen that they explain. Hidden at first.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class HelpTextGUI : public Component {
public:
    Handle<Node> helpTextPointerTransform;
    Handle<Node> helpTextContainerRectTransform;

    // Both show the text and bob for ever, `duration` each way.
    Sequence runHelpTextMovementDownUpDownSequence(float movementY, float duration);
    // Kept by design: nothing in the game calls it.
    Sequence runHelpTextMovementUpDownUpSequence(float movementY, float duration);
    void hideHelpText();

protected:
    void onCreate() override { hideHelpText(); }

private:
    Sequence helpTextMovementSequence_;
};

/// One line in a bubble that hangs below `target`. `pointerAt` is the pointer's place along the bubble, from 0 to 1.
HelpTextGUI& buildHelpText(Node& target, const std::string& textKey, float pointerAt = 0.5f);

} // namespace bristlow
