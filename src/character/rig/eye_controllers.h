// The eyes' moves, from the outside in: the box that holds both, each eye's place in it, and each eye's size.
#pragma once

#include "character/rig/rig_part.h"

#include <optional>

namespace bristlow {

class EyeboxMovementController : public RigPart {
public:
    Sequence moveEyeboxContainer(Vec2 normalizedCenterPosition, float duration);
    Sequence resetToDefault(float duration);

    Handle<Node> eyeboxContainer;

private:
    void recordRestPose() override { rest_ = eyeboxContainer->anchors(); }

    Anchors rest_;
};

/// Each eye stays within its own 60 % of the eye box.
class IndividualEyeMovementController : public RigPart {
public:
    Sequence moveLeftEyeContainer(Vec2 bottomLeftCorner, float duration);
    Sequence moveRightEyeContainer(Vec2 bottomLeftCorner, float duration);
    // Kept by design: nothing in the game calls it.
    Sequence moveBothEyeContainers(Vec2 bottomLeftCorner, float duration);

    /// Measured from the place of rest.
    Sequence moveLeftEyeContainerRelative(Vec2 movement, float duration);
    Sequence moveRightEyeContainerRelative(Vec2 movement, float duration);
    Sequence moveBothEyeContainersRelative(Vec2 movement, float duration);

    Sequence resetToDefaultLeftEyeContainer(float duration);
    Sequence resetToDefaultRightEyeContainer(float duration);
    Sequence resetToDefaultBothEyeContainers(float duration);

    Handle<Node> leftEyeContainer;
    Handle<Node> rightEyeContainer;

private:
    void recordRestPose() override;
    Sequence moveContainer(Node& container, Vec2 bottomLeftCorner, const Anchors& range, float duration);

    Anchors leftRest_;
    Anchors rightRest_;
};

struct Blink {
    /// The wait before the eye closes.
    float blinkInterval = 1.5f;
    /// Of closing, and again of opening.
    float blinkDuration = 0.2f;
    /// How long it stays closed.
    float blinkPauseDelay = 0;
    Vec2 closedScale{1, 0.2f};
};

class IndividualEyeAnimationController : public RigPart {
public:
    Sequence blinkLeftEye(int loops, const Blink& blink) { return blinkEye(*leftEye, loops, blink); }
    Sequence blinkRightEye(int loops, const Blink& blink) { return blinkEye(*rightEye, loops, blink); }
    Sequence blinkBothEyes(int loops, const Blink& blink);
    Sequence winkLeftEye(const Blink& blink) { return winkEye(*leftEye, blink); }
    Sequence winkRightEye(const Blink& blink) { return winkEye(*rightEye, blink); }

    /// Every loop begins with the delay.
    Sequence scaleLeftEye(Vec2 scale, float duration, float startDelay = 0, int loops = 1);
    Sequence scaleRightEye(Vec2 scale, float duration, float startDelay = 0, int loops = 1);
    Sequence scaleBothEyes(Vec2 scale, float duration, float startDelay = 0, int loops = 1);

    Sequence resetToDefaultLeftEye(float duration, float startDelay = 0);
    Sequence resetToDefaultRightEye(float duration, float startDelay = 0);
    Sequence resetToDefaultBothEyes(float duration, float startDelay = 0);

    Handle<Node> leftEye;
    Handle<Node> rightEye;

private:
    Sequence blinkEye(Node& eye, int loops, const Blink& blink);
    Sequence winkEye(Node& eye, const Blink& blink) { return blinkEye(eye, 1, blink); }
    Sequence scaleEye(Node& eye, Vec2 scale, float duration, float startDelay, int loops);

    std::optional<Vec2>& caughtInBlink(const Node& eye)
    {
        return &eye == &*leftEye ? leftCaughtInBlink_ : rightCaughtInBlink_;
    }

    /// While a blink has the eye closing or shut: the scale it reopens to.
    std::optional<Vec2> leftCaughtInBlink_;
    std::optional<Vec2> rightCaughtInBlink_;
};

} // namespace bristlow
