// Shakes the hat, and puts it straight again.
#pragma once

#include "character/rig/rig_part.h"

namespace bristlow {

class HatAnimationController : public RigPart {
public:
    /// A wobble or a hop, at random, in place of any shake in progress.
    Tween shakeHat(float duration);
    void resetHat();
    void killCurrentRunningTween();

    Handle<Node> hat;

private:
    void recordRestPose() override { rest_ = hat->anchors(); }

    Anchors rest_;
    std::optional<Tween> currentRunningTween_;
};

} // namespace bristlow
