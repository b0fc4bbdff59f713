// Composes the rig's moves into expressions and glances.
#pragma once

#include "character/face/expression.h"
#include "character/rig/eye_controllers.h"
#include "character/rig/eyeball_movement_controller.h"
#include "character/rig/eyebrow_animation_controller.h"
#include "character/rig/moustache_controllers.h"

namespace bristlow {

class FaceAnimations : public RigPart {
public:
    /// Every part of the rig is there and has started.
    bool isInitialized() const;

    /// Replaces the expression in progress. Its blinking and twirling go on after the returned sequence has ended.
    Sequence animateWithProperties(const Expression& expression);
    // Kept by design: nothing in the game calls it.
    void showNormalBlinkingFace(float duration, MouthExpressionType mouth, float eyebrowAngle, float twirlAngle);
    void addBlinking();
    /// Ends the expression in progress, but never leaves him without a mouth. What is endless stops where it is, even
    /// with `complete`.
    void killAllSequences(bool complete);

    /// These stop nothing.
    Sequence resetToDefault(float duration);
    Sequence resetToDefault(float duration, MouthExpressionType mouth);
    /// Undoes a glance, but not a squint or the size of the eyes.
    Sequence resetMoveFaceToDefault(float duration);

    // --- Expressions ---

    Sequence showHugeGrin(float duration);
    Sequence showWorriedFace(float eyebrowAngle, float duration);
    Sequence showAngryFace(float eyebrowAngle, float duration);
    Sequence showCynicismWithLeftEyebrowRaised(float raisedAngle, float loweredAngle, float duration);
    Sequence showCynicismWithRightEyebrowRaised(float raisedAngle, float loweredAngle, float duration);
    Sequence enquireWithRaisedEyebrows(int repeats, int raises, float delay, float raiseDuration, float angle);
    Sequence squintEyes(Vec2 eyeShift, Vec2 eyeballPosition, float duration);
    Sequence squintLeft(float duration);
    Sequence squintRight(float duration);
    Sequence squintCenter(float duration);
    Sequence winkLeft();
    Sequence winkRight();

    // --- Glances ---

    /// A nod and a shake of the head keep their own pace, whatever the duration.
    Sequence look(FaceMovementTypes movement, float duration);
    Sequence moveFace(Vec2 normalizedPosition, float duration, bool moveEyeballs, bool moveEyebrows);
    Sequence nod(int count);
    Sequence shakeHeadForNo(int count);

    /// Pulls random faces without end, for trying out the rig.
    void testRandomAnimations();

    Handle<IndividualEyeAnimationController> eyeScalingAnimationController;
    Handle<IndividualEyeMovementController> individualEyeMovementController;
    Handle<EyeboxMovementController> eyeBoxMovementAnimationController;
    Handle<EyebrowAnimationController> eyebrowAnimationController;
    Handle<MoustacheMovementController> moustacheMovementAnimationController;
    Handle<EyeballMovementController> eyeballMovementController;
    Handle<MoustacheHandlesRotationController> moustacheHandlesRotationAnimationController;
    Handle<MouthAnimationController> mouthAnimationController;

private:
    Sequence playFaceAnimation(FaceAnimationTypes type, float duration);
    Sequence shapeEyebrowsAndEyes(const Expression& expression);
    Sequence showMouth(MouthExpressionType mouth, float duration);
    Sequence smirk(MouthExpressionType first, MouthExpressionType second, float duration);
    Sequence squintToAndFro(bool leftFirst, float duration);
    void addTwirl(float angle, float cycleDuration, float delay);

    std::vector<Sequence> killableRunningSequences_;
};

} // namespace bristlow
