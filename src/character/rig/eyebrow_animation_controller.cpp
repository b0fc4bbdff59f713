/*
 * Builds the eyebrows' tilts, vertical moves and returns to rest as sequences. The work is written
 * once for a single eyebrow, and the methods for both play the left and right versions side by
 * side. Vertical moves take their size from the recorded rest pose, so recordRestPose() has to run
 * before one is built.
 */
#include "character/rig/eyebrow_animation_controller.h"

#include "engine/tween/node_tweens.h"

#include <algorithm>

namespace bristlow {

Sequence EyebrowAnimationController::rotateBothEyebrows(float angle, float duration)
{
    return together({rotateLeftEyebrow(angle, duration), rotateRightEyebrow(angle, duration)});
}

Sequence EyebrowAnimationController::moveBothEyebrowsYAxis(float top, float duration)
{
    return together({moveLeftEyebrowYAxis(top, duration), moveRightEyebrowYAxis(top, duration)});
}

Sequence EyebrowAnimationController::resetToDefaultBothEyebrows(float duration)
{
    return together({resetToDefaultLeftEyebrow(duration), resetToDefaultRightEyebrow(duration)});
}

void EyebrowAnimationController::recordRestPose()
{
    leftRest_ = leftEyebrow->anchors();
    rightRest_ = rightEyebrow->anchors();
}

Sequence EyebrowAnimationController::rotateEyebrow(Node& eyebrow, float angle, float duration)
{
    return together({tweenRotation(eyebrow, angle, duration)});
}

Sequence EyebrowAnimationController::moveEyebrowYAxis(Node& eyebrow, float top, float duration)
{
    const float height = leftRest_.max.y - leftRest_.min.y;
    // With a height of 0.1, a top of 1.3 becomes 1 and the edges end at 0.9 and 1; a top of 0
    // becomes 0.1 and they end at 0 and 0.1.
    top = std::max(std::min(top, 1.f), height);
    const Anchors& now = eyebrow.anchors();
    return together({tweenAnchors(eyebrow, {now.min.x, top - height, now.max.x, top}, duration)});
}

Sequence EyebrowAnimationController::resetToDefault(Node& eyebrow, const Anchors& rest, float duration)
{
    // Restores tilt and height only: the horizontal anchors stay as they are when the move is
    // built.
    return together({rotateEyebrow(eyebrow, 0, duration), moveEyebrowYAxis(eyebrow, rest.max.y, duration)});
}

} // namespace bristlow
