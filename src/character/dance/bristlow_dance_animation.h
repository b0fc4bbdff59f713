// Mr. Bristlow's celebration: a new dance every second or two, and now and then a slide from side to side.
#pragma once

#include "character/face/face_animations.h"
#include "engine/core/time.h"

namespace bristlow {

class BristlowDanceAnimation : public RigPart {
public:
    /// The loops that play together.
    using Dance = std::vector<Sequence>;

    void startDancing();
    /// Puts his head and body back where they belong; the face stays as it is.
    void stopDancing();
    bool isDancing() const { return nextDance_.isPending(); }

    /// Slides the whole of him to the right, to the left and back, in four beats.
    Sequence moveLeftRight(float beat, int loops);
    /// Leaning against the way he slides.
    Sequence moveLeftRightWithRotation(float angle, float beat, int loops);
    // Kept by design: nothing in the game calls it.
    Sequence moveLeftRightWithOppositeRotation(float angle, float beat, int loops)
    {
        return moveLeftRightWithRotation(-angle, beat, loops);
    }

    Handle<Node> eggheadComplete;
    Handle<Node> eggheadBackground;
    Handle<Node> body;
    Handle<Node> mrBristlow;
    Handle<FaceAnimations> faceAnimationsController;

private:
    void recordRestPose() override;

    void startDanceRoutine(float changeTime);
    Dance doDance();
    Dance doDanceTypeI();
    Dance doDanceTypeII();
    Dance doDanceTypeIII();
    Dance doDanceTypeIV();
    Dance doDanceTypeV();
    Dance doDanceTypeVI();
    Dance doDanceTypeVII();
    Dance doDanceTypeVIII();
    Dance doDanceTypeIX();
    Dance doDanceTypeX();
    void killAllDanceSequences();
    void resetToDefaultFromDance();

    void startMovementRoutine(float changeTime);
    Sequence doMovement();
    void killAllMoveSequences() const { movement_.kill(); }
    void resetToDefaultFromMove();

    Sequence sway(Node& part, float reach, float beat, Ease ease = defaultEase());
    Sequence doBodyJiggle(Node& part);
    Sequence doBodyRoundRotation(Node& part, float beat);
    Sequence doAngularShake(Node& part, float angle);
    Sequence doCheerJump();
    Sequence tiltHead(float joinSeqDelay);
    Sequence upDownLook(float beat);
    Sequence glanceAtFeet();
    Sequence showHappyFace();
    Sequence changeMouthTypeExpression();

    Anchors headRest_;
    Anchors headBackgroundRest_;
    Anchors bodyRest_;
    Anchors characterRest_;
    Dance killableSequences_;
    Sequence movement_;
    Routine nextDance_;
    Routine nextMovement_;
};

} // namespace bristlow
