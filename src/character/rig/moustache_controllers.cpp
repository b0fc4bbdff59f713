/*
 * Builds the moustache's moves as sequences: one class shifts the whole container, the other turns
 * the two handles. Shifts are worked out from the recorded rest anchors and not from the current
 * ones, so repeated moves don't add up. For the handles, the left and right methods choose the
 * signs that make them mirror images, and the private helpers turn whichever node they get.
 */
#include "character/rig/moustache_controllers.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {

Sequence MoustacheMovementController::moveMoustache(Vec2 normalizedCenterPosition, float duration)
{
    // A rest pose from (0.3, 0.4) to (0.7, 0.6) sent to (0.5, 0.8) ends at (0.3, 0.7) to (0.7,
    // 0.9).
    return together({tweenAnchors(*moustacheContainer, centeredOn(rest_, normalizedCenterPosition), duration)});
}

Sequence MoustacheMovementController::resetToDefault(float duration)
{
    return together({tweenAnchors(*moustacheContainer, rest_, duration)});
}

Sequence MoustacheHandlesRotationController::rotateLeftMoustacheHandle(float angle, float duration)
{
    return rotateMoustache(*leftMoustacheHandle, -angle, duration);
}

Sequence MoustacheHandlesRotationController::rotateRightMoustacheHandle(float angle, float duration)
{
    return rotateMoustache(*rightMoustacheHandle, angle, duration);
}

Sequence MoustacheHandlesRotationController::rotateBothMoustacheHandles(float angle, float duration)
{
    return together({rotateLeftMoustacheHandle(angle, duration), rotateRightMoustacheHandle(angle, duration)});
}

Sequence MoustacheHandlesRotationController::twirlMoustacheLeftHandle(float angle, int loops, float cycleDuration)
{
    return twirlMoustache(*leftMoustacheHandle, -angle, angle, loops, cycleDuration);
}

Sequence MoustacheHandlesRotationController::twirlMoustacheRightHandle(float angle, int loops, float cycleDuration)
{
    return twirlMoustache(*rightMoustacheHandle, angle, -angle, loops, cycleDuration);
}

Sequence MoustacheHandlesRotationController::twirlMoustacheBothHandles(float angle, int loops, float cycleDuration)
{
    // Each handle makes a single cycle and the pair repeats as one, which keeps them in step.
    // Passing `loops` on as well would multiply it: 3 would give 9 cycles.
    return together(
               {twirlMoustacheLeftHandle(angle, 1, cycleDuration), twirlMoustacheRightHandle(angle, 1, cycleDuration)})
        .loops(loops);
}

Sequence MoustacheHandlesRotationController::rotateMoustache(Node& handle, float angle, float duration)
{
    return together({tweenRotation(handle, angle, duration)});
}

Sequence MoustacheHandlesRotationController::twirlMoustache(Node& handle, float upAngle, float downAngle, int loops,
                                                            float cycleDuration)
{
    // Levels a handle that an earlier move left tilted, so that each cycle starts from 0. It adds
    // a millisecond to the cycle.
    constexpr float SNAP_SECONDS = 0.001f;
    const auto turn = [&](float angle, float seconds) {
        return tweenRotation(handle, angle, seconds).ease(Ease::Linear);
    };
    // The middle turn covers twice the angle in twice the time, so the speed stays even. With an
    // angle of 30 and a cycle of 2 s: 0.5 s up to 30, 1 s across to -30, 0.5 s back to level.
    return inTurn({turn(0, SNAP_SECONDS), turn(upAngle, cycleDuration / 4), turn(downAngle, cycleDuration / 2),
                   turn(0, cycleDuration / 4)})
        .loops(loops);
}

} // namespace bristlow
