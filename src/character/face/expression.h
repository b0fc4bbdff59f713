// What Mr. Bristlow's face can be asked to do.
#pragma once

#include "character/rig/mouth_animation_controller.h"

namespace bristlow {

// Describes one request to the face as a plain value: a look, an optional movement and the details
// that go with them. Look and movement are separate enums, so they can be combined freely. The
// defaults give the default look with a grin, blinking and no movement, so a caller names only
// what differs.
enum class FaceAnimationTypes {
    // Values count up from 0 in this order. HUGE_GRIN is 1, and a member put before it would make
    // it 2 and renumber all that follow.
    DEFAULT_LOOK,
    HUGE_GRIN,
    WINK_LEFT,
    WINK_RIGHT,
    CYNIC_RAISED_EYEBROW_LEFT,
    CYNIC_RAISED_EYEBROW_RIGHT,
    ENQUIRE,
    WORRIED,
    ANGRY,
    SQUINT_LEFT,
    SQUINT_RIGHT,
    SQUINT_CENTER,
    SQUINT_LEFT_RIGHT,
    SQUINT_RIGHT_LEFT,
    SMIRK_LEFT_RIGHT,
    SMIRK_RIGHT_LEFT,
    SMIRK_INVERTED_LEFT_RIGHT,
    SMIRK_INVERTED_RIGHT_LEFT,
};
// Lists the members a second time, so a new one has to be added here as well as in the enum.
BRISTLOW_ENUM_MEMBERS(FaceAnimationTypes, DEFAULT_LOOK, HUGE_GRIN, WINK_LEFT, WINK_RIGHT, CYNIC_RAISED_EYEBROW_LEFT,
                      CYNIC_RAISED_EYEBROW_RIGHT, ENQUIRE, WORRIED, ANGRY, SQUINT_LEFT, SQUINT_RIGHT, SQUINT_CENTER,
                      SQUINT_LEFT_RIGHT, SQUINT_RIGHT_LEFT, SMIRK_LEFT_RIGHT, SMIRK_RIGHT_LEFT,
                      SMIRK_INVERTED_LEFT_RIGHT, SMIRK_INVERTED_RIGHT_LEFT);

enum class FaceMovementTypes {
    // The default of an expression, and distinct from LOOK_STRAIGHT_CENTER, which is a movement of
    // its own.
    NONE,
    LOOK_STRAIGHT_CENTER,
    LOOK_LEFT,
    LOOK_LEFT_DOWN,
    LOOK_DOWN,
    LOOK_RIGHT_DOWN,
    LOOK_RIGHT,
    LOOK_RIGHT_UP,
    LOOK_UP,
    LOOK_LEFT_UP,
    LOOK_RANDOM_DIRECTION,
    LOOK_180_DOWN_LEFT_RIGHT,
    LOOK_180_DOWN_RIGHT_LEFT,
    LOOK_180_UP_LEFT_RIGHT,
    LOOK_180_UP_RIGHT_LEFT,
    LOOK_360_LEFT_RIGHT_DOWN_UP,
    LOOK_360_LEFT_RIGHT_UP_DOWN,
    LOOK_360_RIGHT_LEFT_DOWN_UP,
    LOOK_360_RIGHT_LEFT_UP_DOWN,
    LOOK_360_DOWN_UP_LEFT_RIGHT,
    LOOK_360_DOWN_UP_RIGHT_LEFT,
    LOOK_360_UP_DOWN_LEFT_RIGHT,
    LOOK_360_UP_DOWN_RIGHT_LEFT,
    NOD_YES,
    SHAKE_HEAD_NO,
};
// As above, this list has to be kept in step with its enum by hand.
BRISTLOW_ENUM_MEMBERS(FaceMovementTypes, NONE, LOOK_STRAIGHT_CENTER, LOOK_LEFT, LOOK_LEFT_DOWN, LOOK_DOWN,
                      LOOK_RIGHT_DOWN, LOOK_RIGHT, LOOK_RIGHT_UP, LOOK_UP, LOOK_LEFT_UP, LOOK_RANDOM_DIRECTION,
                      LOOK_180_DOWN_LEFT_RIGHT, LOOK_180_DOWN_RIGHT_LEFT, LOOK_180_UP_LEFT_RIGHT,
                      LOOK_180_UP_RIGHT_LEFT, LOOK_360_LEFT_RIGHT_DOWN_UP, LOOK_360_LEFT_RIGHT_UP_DOWN,
                      LOOK_360_RIGHT_LEFT_DOWN_UP, LOOK_360_RIGHT_LEFT_UP_DOWN, LOOK_360_DOWN_UP_LEFT_RIGHT,
                      LOOK_360_DOWN_UP_RIGHT_LEFT, LOOK_360_UP_DOWN_LEFT_RIGHT, LOOK_360_UP_DOWN_RIGHT_LEFT, NOD_YES,
                      SHAKE_HEAD_NO);

/// An expression and its trimmings. Each `faceAnimation` takes only those that suit it.
struct Expression {
    // Designated initialisers must follow the order of these fields, so moving one can break code
    // that builds an expression that way.
    FaceAnimationTypes faceAnimation = FaceAnimationTypes::DEFAULT_LOOK;
    float animationDuration = 1;
    MouthExpressionType mouthExpressionType = MouthExpressionType::NORMAL_GRIN;
    FaceMovementTypes faceMovementType = FaceMovementTypes::NONE;
    // Separate from the length of the look. It starts at 0 as the movement starts at NONE, so the
    // two are best set together.
    float faceMovementAnimationDuration = 0;
    /// 0 leaves the eyebrow as it is.
    float leftEyebrowRotationAngle = 0;
    float rightEyebrowRotationAngle = 0;
    /// A 1 on either axis leaves the eye as it is.
    Vec2 leftEyeScale{1, 1};
    Vec2 rightEyeScale{1, 1};
    float moustacheTwirlAngle = 0;
    bool isBlinking = true;
    bool completePreviousSequenceBeforeKill = true;
    float startDelay = 0;
};

} // namespace bristlow
