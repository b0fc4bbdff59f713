// The panel over a locked world: a shutter opens across it, then the padlock and the unlock button slide in.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class LockAnimation : public Component {
public:
    Handle<Node> fadeBackgroundRT;
    // The template lays these two out as they rest when shown.
    Handle<Node> lockIconTextRT;
    Handle<Node> unlockButtonContainerRT;

    Sequence runLockShowAnimation(float duration);
    /// From wherever the parts are.
    Sequence runLockHideAnimation(float duration);

private:
    struct Pose {
        float shutterWidth = 1;
        Anchors lockIconText;
        Anchors unlockButton;
    };

    void onCreate() override;
    void hideAtOnce() const;
    Sequence moveTo(const Pose& pose, float duration);

    Pose shown_;
    Pose hidden_;
    Sequence move_;
};

} // namespace bristlow
