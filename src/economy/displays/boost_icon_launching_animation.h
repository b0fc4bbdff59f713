// Makes the rocket on the boosters button bob, as if about to lift off.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class BoostIconLaunchingAnimation : public Component {
public:
    Handle<Node> rocketBoostImageRectTransform;

    // Kept by design: nothing in the game calls it.
    bool isAnimationRunAllowed() const { return isAnimationRunAllowed_; }
    void setIsAnimationRunAllowed(bool allowed);

private:
    void onEnable() override { runAnimation(); }
    void onDisable() override { killAnimation(); }
    void runAnimation();
    void killAnimation();

    bool isAnimationRunAllowed_ = false;
    Sequence currentRunningSequence_;
    /// Recorded before the rocket first moves.
    std::optional<Anchors> originalAnchorMinMax_;
};

} // namespace bristlow
