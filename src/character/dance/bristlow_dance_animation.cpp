#include "character/dance/bristlow_dance_animation.h"

#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"

#include <array>
#include <utility>

namespace bristlow {

namespace {

using enum FaceMovementTypes;

constexpr float AT_ONCE = 0.01f;
constexpr float JIGGLE_BEAT = 0.07f;
constexpr float SHAKE_BEAT = 0.1f;
constexpr float SHAKE_DEGREES = 3;
constexpr int DANCE_COUNT = 10;

float drawChangeTime()
{
    return Random::rangeFloat(1, 2.5f);
}

void putBack(Node& part, const Anchors& rest)
{
    part.setRotation(0).setScale(1).setAnchors(rest);
}

} // namespace

void BristlowDanceAnimation::startDancing()
{
    nextDance_.cancel();
    nextMovement_.cancel();
    startDanceRoutine(0);
    startMovementRoutine(0);
}

void BristlowDanceAnimation::stopDancing()
{
    nextDance_.cancel();
    nextMovement_.cancel();
    killAllDanceSequences();
    movement_.kill();
    resetToDefaultFromDance();
    resetToDefaultFromMove();
}

void BristlowDanceAnimation::recordRestPose()
{
    headRest_ = eggheadComplete->anchors();
    headBackgroundRest_ = eggheadBackground->anchors();
    bodyRest_ = body->anchors();
    characterRest_ = mrBristlow->anchors();
}

// --- Dances ---

void BristlowDanceAnimation::startDanceRoutine(float changeTime)
{
    killAllDanceSequences();
    resetToDefaultFromDance();
    nextDance_ = nextFrame(*this, [this, changeTime] {
        killableSequences_ = doDance();
        nextDance_ = afterSeconds(*this, changeTime, [this] { startDanceRoutine(drawChangeTime()); });
    });
}

std::vector<Sequence> BristlowDanceAnimation::doDance()
{
    const auto jiggle = [this](Node& part) { return doBodyJiggle(part, JIGGLE_BEAT); };
    const auto shake = [this](Node& part) { return doAngularShake(part, SHAKE_DEGREES, SHAKE_BEAT); };
    Node& head = *eggheadComplete;

    switch (Random::range(0, DANCE_COUNT)) {
    case 0: return {jiggle(head), showHappyFace(), upDownLook(2), shake(*body)};
    case 1: return {jiggle(head), showHappyFace(), upDownLook(2), shake(*body), shake(head)};
    case 2: return {jiggle(*body), faceAnimationsController->showWorriedFace(0.01f, 1), glanceAtFeet()};
    case 3: return {showHappyFace(), tiltHead(0.4f)};
    case 4: return {showHappyFace(), tiltHead(0)};
    case 5: return {showHappyFace(), doCheerJump()};
    case 6: return {showHappyFace(), shake(*body), doAngularShake(head, -SHAKE_DEGREES, SHAKE_BEAT)};
    case 7: return {jiggle(*body), showHappyFace(), upDownLook(2), shake(head)};
    case 8: return {jiggle(head), showHappyFace(), upDownLook(0.5f)};
    default: return {showHappyFace(), upDownLook(0.5f), doBodyRoundRotation(*body, 0.5f)};
    }
}

void BristlowDanceAnimation::killAllDanceSequences()
{
    // Completing a change of face first means that he is never caught without a mouth.
    for (const Sequence& sequence : std::exchange(killableSequences_, {}))
        sequence.complete();
}

void BristlowDanceAnimation::resetToDefaultFromDance()
{
    putBack(*eggheadComplete, headRest_);
    putBack(*eggheadBackground, headBackgroundRest_);
    putBack(*body, bodyRest_);
}

/// Right, left and back again, in four beats.
Sequence BristlowDanceAnimation::sway(Node& part, float reach, float beat, Ease ease)
{
    const auto to = [&](float shift, float seconds) {
        return tweenAnchors(part, part.anchors().shifted({shift, 0}), seconds).ease(ease);
    };
    return inTurn({to(reach, beat), to(-reach, 2 * beat), to(0, beat)});
}

Sequence BristlowDanceAnimation::doBodyJiggle(Node& part, float beat)
{
    return sway(part, 0.06f, beat).loops(FOREVER);
}

Sequence BristlowDanceAnimation::doBodyRoundRotation(Node& part, float beat)
{
    return sway(part, 0.08f, beat)
        .insert(beat, tweenScale(part, 0.9f, beat))
        .insert(2 * beat, tweenScale(part, 1, beat))
        .loops(FOREVER);
}

Sequence BristlowDanceAnimation::doAngularShake(Node& part, float angle, float beat)
{
    const auto to = [&](float degrees, float seconds) {
        return tweenRotation(part, degrees, seconds).ease(Ease::Linear);
    };
    return inTurn({to(angle, beat), to(-angle, 2 * beat), to(0, beat)}).loops(FOREVER);
}

Sequence BristlowDanceAnimation::doCheerJump()
{
    constexpr float TAKE_OFF = 0.15f;
    constexpr float FALL = 0.6f;
    constexpr Vec2 STRETCHED{0.95f, 1.05f};

    const auto jump = [&](Node& part, float height, Ease landing) {
        return makeSequence(*this)
            .insert(TAKE_OFF, tweenAnchors(part, part.anchors().shifted({0, height}), 0.3f).ease(Ease::OutQuad))
            .insert(TAKE_OFF, tweenScale(part, STRETCHED, 0.3f).ease(Ease::OutQuad))
            .insert(FALL, tweenAnchors(part, part.anchors(), 0.15f).ease(landing))
            .insert(FALL, tweenScale(part, part.scale(), 0.3f).ease(landing));
    };
    return together({jump(*body, 0.06f, defaultEase()), jump(*eggheadComplete, 0.08f, Ease::OutBounce)}).loops(FOREVER);
}

Sequence BristlowDanceAnimation::tiltHead(float tiltDelay)
{
    constexpr float BEAT = 0.4f;
    constexpr std::array<std::pair<FaceMovementTypes, float>, 4> POSES{
        {{LOOK_RIGHT_UP, -7}, {LOOK_STRAIGHT_CENTER, 0}, {LOOK_LEFT_UP, 7}, {LOOK_STRAIGHT_CENTER, 0}}};

    const Sequence tilts = inTurn({tweenRotation(*eggheadComplete, 0, AT_ONCE)});
    for (const auto& [glance, angle] : POSES)
        tilts.appendInterval(BEAT).append(together({faceAnimationsController->look(glance, BEAT),
                                                    tweenRotation(*eggheadComplete, angle, BEAT).delay(tiltDelay)}));
    return tilts.loops(FOREVER);
}

Sequence BristlowDanceAnimation::upDownLook(float beat)
{
    FaceAnimations& face = *faceAnimationsController;
    return inTurn({face.look(LOOK_DOWN, beat), face.look(LOOK_UP, 2 * beat), face.look(LOOK_STRAIGHT_CENTER, beat)})
        .loops(FOREVER);
}

Sequence BristlowDanceAnimation::glanceAtFeet()
{
    const Sequence glances = makeSequence(*this);
    for (const FaceMovementTypes foot : {LOOK_LEFT_DOWN, LOOK_RIGHT_DOWN}) {
        glances.appendInterval(0.1f);
        for (const FaceMovementTypes glance : {foot, LOOK_STRAIGHT_CENTER, foot, LOOK_STRAIGHT_CENTER})
            glances.append(faceAnimationsController->look(glance, 0.2f));
    }
    return glances.loops(FOREVER);
}

Sequence BristlowDanceAnimation::showHappyFace()
{
    using enum MouthExpressionType;
    FaceAnimations& face = *faceAnimationsController;
    const MouthExpressionType mouth = Random::pick(std::array{NORMAL_GRIN, BIG_GRIN, LAUGH, BIG_LAUGH});
    return inTurn(
        {face.showHugeGrin(AT_ONCE), face.mouthAnimationController->showMouthOfExpressionType(mouth, AT_ONCE)});
}

// --- Slides ---

void BristlowDanceAnimation::startMovementRoutine(float changeTime)
{
    movement_.kill();
    resetToDefaultFromMove();
    nextMovement_ = afterSeconds(*this, changeTime, [this] {
        movement_ = doMovement();
        const Action next = [this, wait = drawChangeTime()] { startMovementRoutine(wait); };
        if (movement_)
            movement_.onComplete(next);
        else
            next();
    });
}

Sequence BristlowDanceAnimation::doMovement()
{
    switch (Random::range(1, 7)) {
    case 1: return moveLeftRight(0.3f, 2);
    case 2: return moveLeftRightWithRotation(5, 0.3f, 2);
    default: return {};
    }
}

void BristlowDanceAnimation::resetToDefaultFromMove()
{
    putBack(*mrBristlow, characterRest_);
}

Sequence BristlowDanceAnimation::moveLeftRight(float beat, int loops)
{
    return sway(*mrBristlow, 0.27f, beat, Ease::OutQuad).loops(loops);
}

/// A positive angle leans him against the way he slides.
Sequence BristlowDanceAnimation::moveLeftRightWithRotation(float angle, float beat, int loops)
{
    return moveLeftRight(beat, 1)
        .insert(0, tweenRotation(*mrBristlow, angle, AT_ONCE))
        .insert(beat, tweenRotation(*mrBristlow, -angle, AT_ONCE))
        .insert(3 * beat, tweenRotation(*mrBristlow, angle, AT_ONCE))
        .loops(loops);
}

} // namespace bristlow
