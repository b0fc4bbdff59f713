// Mr. Bristlow's celebration: a new dance every second or two, and now and then a slide from side to side.
#pragma once

#include "character/face/face_animations.h"
#include "engine/core/time.h"

namespace bristlow {

class BristlowDanceAnimation : public RigPart {
public:
    void startDancing();
    /// Puts his head and body back where they belong; the face stays as it is.
    void stopDancing();
    bool isDancing() const { return nextDance_.isPending(); }

    Handle<Node> eggheadComplete;
    Handle<Node> eggheadBackground;
    Handle<Node> body;
    Handle<Node> mrBristlow;
    Handle<FaceAnimations> faceAnimationsController;

private:
    void recordRestPose() override;

    void startDanceRoutine(float changeTime);
    std::vector<Sequence> doDance();
    void killAllDanceSequences();
    void resetToDefaultFromDance();

    void startMovementRoutine(float changeTime);
    Sequence doMovement();
    void resetToDefaultFromMove();

    Sequence sway(Node& part, float reach, float beat, Ease ease = defaultEase());
    Sequence doBodyJiggle(Node& part, float beat);
    Sequence doBodyRoundRotation(Node& part, float beat);
    Sequence doAngularShake(Node& part, float angle, float beat);
    Sequence doCheerJump();
    Sequence tiltHead(float tiltDelay);
    Sequence upDownLook(float beat);
    Sequence glanceAtFeet();
    Sequence showHappyFace();
    Sequence moveLeftRight(float beat, int loops);
    Sequence moveLeftRightWithRotation(float angle, float beat, int loops);

    Anchors headRest_;
    Anchors headBackgroundRest_;
    Anchors bodyRest_;
    Anchors characterRest_;
    std::vector<Sequence> killableSequences_;
    Sequence movement_;
    Routine nextDance_;
    Routine nextMovement_;
};

} // namespace bristlow
