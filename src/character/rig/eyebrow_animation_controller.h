// Tilts the eyebrows and moves them up and down.
#pragma once

#include "character/rig/rig_part.h"

namespace bristlow {

class EyebrowAnimationController : public RigPart {
public:
    /// A positive angle lifts the inner ends.
    Sequence rotateLeftEyebrow(float angle, float duration) { return rotateEyebrow(*leftEyebrow, angle, duration); }
    Sequence rotateRightEyebrow(float angle, float duration) { return rotateEyebrow(*rightEyebrow, -angle, duration); }
    Sequence rotateBothEyebrows(float angle, float duration);

    /// Takes the top edge to this height of the parent, which the eyebrow never leaves.
    Sequence moveLeftEyebrowYAxis(float top, float duration) { return moveEyebrowYAxis(*leftEyebrow, top, duration); }
    Sequence moveRightEyebrowYAxis(float top, float duration) { return moveEyebrowYAxis(*rightEyebrow, top, duration); }
    Sequence moveBothEyebrowsYAxis(float top, float duration);

    Sequence resetToDefaultLeftEyebrow(float duration) { return resetToDefault(*leftEyebrow, leftRest_, duration); }
    Sequence resetToDefaultRightEyebrow(float duration) { return resetToDefault(*rightEyebrow, rightRest_, duration); }
    Sequence resetToDefaultBothEyebrows(float duration);

    Handle<Node> leftEyebrow;
    Handle<Node> rightEyebrow;

private:
    void recordRestPose() override;
    Sequence rotateEyebrow(Node& eyebrow, float angle, float duration);
    Sequence moveEyebrowYAxis(Node& eyebrow, float top, float duration);
    Sequence resetToDefault(Node& eyebrow, const Anchors& rest, float duration);

    Anchors leftRest_;
    Anchors rightRest_;
};

} // namespace bristlow
