// The moustache's moves: as a whole, and its two handles, which always turn as mirror images.
#pragma once

#include "character/rig/rig_part.h"

namespace bristlow {

class MoustacheMovementController : public RigPart {
public:
    Sequence moveMoustache(Vec2 normalizedCenterPosition, float duration);
    Sequence resetToDefault(float duration);

    Handle<Node> moustacheContainer;

private:
    void recordRestPose() override { rest_ = moustacheContainer->anchors(); }

    Anchors rest_;
};

/// A positive angle lifts the tips.
class MoustacheHandlesRotationController : public RigPart {
public:
    Sequence rotateLeftMoustacheHandle(float angle, float duration);
    Sequence rotateRightMoustacheHandle(float angle, float duration);
    Sequence rotateBothMoustacheHandles(float angle, float duration);

    /// Up, down and level again in `cycleDuration`, `loops` times or FOREVER.
    Sequence twirlMoustacheLeftHandle(float angle, int loops, float cycleDuration);
    Sequence twirlMoustacheRightHandle(float angle, int loops, float cycleDuration);
    Sequence twirlMoustacheBothHandles(float angle, int loops, float cycleDuration);

    // Kept by design: nothing in the game calls it.
    Sequence resetToDefaultLeftMoustacheHandle(float duration) { return rotateLeftMoustacheHandle(0, duration); }
    // Kept by design: nothing in the game calls it.
    Sequence resetToDefaultRightMoustacheHandle(float duration) { return rotateRightMoustacheHandle(0, duration); }
    Sequence resetToDefaultBothMoustacheHandles(float duration) { return rotateBothMoustacheHandles(0, duration); }

    Handle<Node> leftMoustacheHandle;
    Handle<Node> rightMoustacheHandle;

private:
    Sequence rotateMoustache(Node& handle, float angle, float duration);
    Sequence twirlMoustache(Node& handle, float upAngle, float downAngle, int loops, float cycleDuration);
};

} // namespace bristlow
