// Moves the eyeballs, which never leave the round of their eyes.
#pragma once

#include "character/rig/rig_part.h"

namespace bristlow {

/// Sits on an eyeball inside a square eye. It works in anchors, so the character may change size.
class EyeballRectTransform : public RigPart {
public:
    Vec2 limitingAnchorMax() const { return node().anchors().max; }
    Vec2 limitingAnchorMin() const { return node().anchors().min; }
    /// Each moves the whole eyeball, or does nothing if that would take it out of the eye.
    void setLimitingAnchorMax(Vec2 corner);
    void setLimitingAnchorMin(Vec2 corner) { setLimitingAnchorMax(corner + size_); }

    bool doCheckAnchorMax(Vec2 corner) const;
    // Kept by design: nothing in the game calls it.
    bool doCheckAnchorMin(Vec2 corner) const { return doCheckAnchorMax(corner + size_); }

private:
    void recordRestPose() override { size_ = limitingAnchorMax() - limitingAnchorMin(); }

    Vec2 size_;
};

class EyeballMovementController : public RigPart {
public:
    /// By way of the eye's centre, and as far towards the point as the eye allows.
    Sequence moveEyeBallLeft(Vec2 target, float duration) { return moveEyeBall(*leftEyeBall, target, duration); }
    Sequence moveEyeBallRight(Vec2 target, float duration) { return moveEyeBall(*rightEyeBall, target, duration); }
    Sequence moveEyeBallsBoth(Vec2 target, float duration);

    Sequence resetToDefaultLeftEyeBall(float duration) { return resetToDefaultEyeBall(*leftEyeBall, duration); }
    Sequence resetToDefaultRightEyeBall(float duration) { return resetToDefaultEyeBall(*rightEyeBall, duration); }
    Sequence resetToDefaultBothEyeballs(float duration);

    Handle<EyeballRectTransform> leftEyeBall;
    Handle<EyeballRectTransform> rightEyeBall;

private:
    void recordRestPose() override { rest_ = leftEyeBall->node().anchors(); }
    Sequence moveEyeBall(EyeballRectTransform& eyeBall, Vec2 target, float duration);
    Sequence moveEyeBallSequence(EyeballRectTransform& eyeBall, Vec2 target, float duration);
    Sequence resetToDefaultEyeBall(const EyeballRectTransform& eyeBall, float duration);

    Anchors rest_;
};

} // namespace bristlow
