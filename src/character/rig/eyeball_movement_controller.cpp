/*
 * Moves the eyeballs by tweening their upper corner through a check that keeps them inside the
 * eye. EyeballMovementController works out the target corner, and EyeballRectTransform accepts or
 * refuses each step.
 */
#include "character/rig/eyeball_movement_controller.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {

namespace {
/// In eye widths.
constexpr float LIMITING_RADIUS = 0.49f;
} // namespace

void EyeballRectTransform::setLimitingAnchorMax(Vec2 corner)
{
    // A refused step leaves the eyeball where the last accepted one put it, which is how a move to
    // a point too far out ends at the rim.
    if (doCheckAnchorMax(corner))
        node().setAnchors({corner - size_, corner});
}

bool EyeballRectTransform::doCheckAnchorMax(Vec2 corner) const
{
    const Vec2 center = corner - size_ / 2;
    // An eyeball 0.4 wide may have its centre up to 0.49 - 0.2 = 0.29 from the middle.
    return (center - PARENT_CENTER).length() + size_.x / 2 <= LIMITING_RADIUS;
}

Sequence EyeballMovementController::moveEyeBallsBoth(Vec2 target, float duration)
{
    return together({moveEyeBallLeft(target, duration), moveEyeBallRight(target, duration)});
}

Sequence EyeballMovementController::resetToDefaultBothEyeballs(float duration)
{
    return together({resetToDefaultLeftEyeBall(duration), resetToDefaultRightEyeBall(duration)});
}

Sequence EyeballMovementController::moveEyeBall(EyeballRectTransform& eyeBall, Vec2 target, float duration)
{
    // A third of the time goes on reaching the centre. From there the path runs straight outwards,
    // so a stop at the rim still lies in the target's direction.
    return inTurn({moveEyeBallSequence(eyeBall, PARENT_CENTER, duration / 3),
                   moveEyeBallSequence(eyeBall, target, duration * 2 / 3)});
}

Sequence EyeballMovementController::moveEyeBallSequence(EyeballRectTransform& eyeBall, Vec2 target, float duration)
{
    return together({tweenValue(
        eyeBall, [&eyeBall] { return eyeBall.limitingAnchorMax(); },
        [&eyeBall](Vec2 corner) { eyeBall.setLimitingAnchorMax(corner); }, centeredOn(rest_, target).max, duration)});
}

Sequence EyeballMovementController::resetToDefaultEyeBall(const EyeballRectTransform& eyeBall, float duration)
{
    // Tweens the anchors directly, without the rim check. Both eyeballs return to the left one's
    // resting anchors.
    return together({tweenAnchors(eyeBall.node(), rest_, duration)});
}

} // namespace bristlow
