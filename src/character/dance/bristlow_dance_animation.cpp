/*
 * Makes the character dance by running two independent chains of timers. One picks a dance for the
 * head, body and face, lets it loop for a while, then clears it away and picks another; the other
 * now and then slides the whole figure. Each chain ends what it started and restores the recorded
 * rest pose before its next turn, because the steps work out their targets from where a part
 * stands when they are built. startDancing() sets both chains going and stopDancing() ends both.
 */
#include "character/dance/bristlow_dance_animation.h"

#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"

#include <array>
#include <utility>

namespace bristlow {

namespace {

using enum FaceMovementTypes;
using Dance = BristlowDanceAnimation::Dance;

constexpr float AT_ONCE = 0.01f;
constexpr float JIGGLE_BEAT = 0.07f;
constexpr float SHAKE_BEAT = 0.1f;
constexpr float SHAKE_DEGREES = 3;
constexpr float SLOW_LOOK = 2;
constexpr float QUICK_LOOK = 0.5f;

float drawChangeTime()
{
    return Random::rangeFloat(1, 2.5f);
}

// Only the anchors are remembered; a part at rest is taken to have no rotation and a scale of 1.
void putBack(Node& part, const Anchors& rest)
{
    part.setRotation(0).setScale(1).setAnchors(rest);
}

} // namespace

// Cancelling first keeps a second call from leaving two chains of timers running side by side.
void BristlowDanceAnimation::startDancing()
{
    nextDance_.cancel();
    nextMovement_.cancel();
    startDanceRoutine(0);
    startMovementRoutine(0);
}

// The order matters: with the timers cancelled nothing new can start, and with the sequences ended
// nothing moves the parts again after they are put back.
void BristlowDanceAnimation::stopDancing()
{
    nextDance_.cancel();
    nextMovement_.cancel();
    killAllDanceSequences();
    killAllMoveSequences();
    resetToDefaultFromDance();
    resetToDefaultFromMove();
}

// Has to run while he stands still, since every reset returns him to the anchors recorded here.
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
        // Takes the place of the timer that has just fired, so isDancing() stays true while the
        // dance plays. The next round draws its own length, from 1 to 2.5 seconds.
        nextDance_ = afterSeconds(*this, changeTime, [this] { startDanceRoutine(drawChangeTime()); });
    });
}

// The same dance may come up twice running. Each dance returns all the sequences it starts,
// because killAllDanceSequences() can end only those on the list.
Dance BristlowDanceAnimation::doDance()
{
    using Self = BristlowDanceAnimation;
    constexpr std::array DANCES{
        &Self::doDanceTypeI,  &Self::doDanceTypeII,  &Self::doDanceTypeIII,  &Self::doDanceTypeIV, &Self::doDanceTypeV,
        &Self::doDanceTypeVI, &Self::doDanceTypeVII, &Self::doDanceTypeVIII, &Self::doDanceTypeIX, &Self::doDanceTypeX};
    return (this->*Random::pick(DANCES))();
}

Dance BristlowDanceAnimation::doDanceTypeI()
{
    // The loops can share a part as long as they drive different properties: a jiggle moves the
    // anchors, a shake turns the rotation.
    return {doBodyJiggle(*eggheadComplete), showHappyFace(), upDownLook(SLOW_LOOK),
            doAngularShake(*body, SHAKE_DEGREES)};
}

Dance BristlowDanceAnimation::doDanceTypeII()
{
    Dance dance = doDanceTypeI();
    dance.push_back(doAngularShake(*eggheadComplete, SHAKE_DEGREES));
    return dance;
}

Dance BristlowDanceAnimation::doDanceTypeIII()
{
    return {doBodyJiggle(*body), faceAnimationsController->showWorriedFace(0.01f, 1), glanceAtFeet()};
}

Dance BristlowDanceAnimation::doDanceTypeIV()
{
    return {showHappyFace(), tiltHead(0.4f)};
}

Dance BristlowDanceAnimation::doDanceTypeV()
{
    return {showHappyFace(), tiltHead(0)};
}

Dance BristlowDanceAnimation::doDanceTypeVI()
{
    return {showHappyFace(), doCheerJump()};
}

Dance BristlowDanceAnimation::doDanceTypeVII()
{
    // The opposite signs turn head and body against each other.
    return {showHappyFace(), doAngularShake(*body, SHAKE_DEGREES), doAngularShake(*eggheadComplete, -SHAKE_DEGREES)};
}

Dance BristlowDanceAnimation::doDanceTypeVIII()
{
    return {doBodyJiggle(*body), showHappyFace(), upDownLook(SLOW_LOOK),
            doAngularShake(*eggheadComplete, SHAKE_DEGREES)};
}

Dance BristlowDanceAnimation::doDanceTypeIX()
{
    return {doBodyJiggle(*eggheadComplete), showHappyFace(), upDownLook(QUICK_LOOK)};
}

Dance BristlowDanceAnimation::doDanceTypeX()
{
    return {showHappyFace(), upDownLook(QUICK_LOOK), doBodyRoundRotation(*body, 0.5f)};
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

// --- Steps ---

/// Right, left and back again, in four beats.
Sequence BristlowDanceAnimation::sway(Node& part, float reach, float beat, Ease ease)
{
    // The anchors are read while the sequence is being built, before anything moves, so all three
    // targets are measured from the same starting place. The middle stretch covers twice the
    // distance and gets twice the time.
    const auto to = [&](float shift, float seconds) {
        return tweenAnchors(part, part.anchors().shifted({shift, 0}), seconds).ease(ease);
    };
    return inTurn({to(reach, beat), to(-reach, 2 * beat), to(0, beat)});
}

Sequence BristlowDanceAnimation::doBodyJiggle(Node& part)
{
    return sway(part, 0.06f, JIGGLE_BEAT).loops(FOREVER);
}

Sequence BristlowDanceAnimation::doBodyRoundRotation(Node& part, float beat)
{
    return sway(part, 0.08f, beat)
        .insert(beat, tweenScale(part, 0.9f, beat))
        .insert(2 * beat, tweenScale(part, 1, beat))
        .loops(FOREVER);
}

Sequence BristlowDanceAnimation::doAngularShake(Node& part, float angle)
{
    const auto to = [&](float degrees, float seconds) {
        return tweenRotation(part, degrees, seconds).ease(Ease::Linear);
    };
    return inTurn({to(angle, SHAKE_BEAT), to(-angle, 2 * SHAKE_BEAT), to(0, SHAKE_BEAT)}).loops(FOREVER);
}

Sequence BristlowDanceAnimation::doCheerJump()
{
    constexpr float TAKE_OFF = 0.15f;
    constexpr float FALL = 0.6f;
    constexpr Vec2 STRETCHED{0.95f, 1.05f};

    // Up from 0.15 to 0.45 seconds, a pause in the air, down from 0.6 to 0.75, while the scale
    // takes until 0.9 to recover. The landing targets are the anchors and scale at the time of
    // building, so the part must be at rest then.
    const auto jump = [&](Node& part, float height, Ease landing) {
        return makeSequence(*this)
            .insert(TAKE_OFF, tweenAnchors(part, part.anchors().shifted({0, height}), 0.3f).ease(Ease::OutQuad))
            .insert(TAKE_OFF, tweenScale(part, STRETCHED, 0.3f).ease(Ease::OutQuad))
            .insert(FALL, tweenAnchors(part, part.anchors(), 0.15f).ease(landing))
            .insert(FALL, tweenScale(part, part.scale(), 0.3f).ease(landing));
    };
    return together({jump(*body, 0.06f, defaultEase()), jump(*eggheadComplete, 0.08f, Ease::OutBounce)}).loops(FOREVER);
}

Sequence BristlowDanceAnimation::tiltHead(float joinSeqDelay)
{
    constexpr float BEAT = 0.4f;
    constexpr std::array<std::pair<FaceMovementTypes, float>, 4> POSES{
        {{LOOK_RIGHT_UP, -7}, {LOOK_STRAIGHT_CENTER, 0}, {LOOK_LEFT_UP, 7}, {LOOK_STRAIGHT_CENTER, 0}}};

    // Sets the head upright at the start of every round. In each pose the eyes move at once and
    // the head follows after joinSeqDelay: a full beat behind in type IV, together with them in
    // type V.
    const Sequence tilts = inTurn({tweenRotation(*eggheadComplete, 0, AT_ONCE)});
    for (const auto& [glance, angle] : POSES)
        tilts.appendInterval(BEAT).append(together({faceAnimationsController->look(glance, BEAT),
                                                    tweenRotation(*eggheadComplete, angle, BEAT).delay(joinSeqDelay)}));
    return tilts.loops(FOREVER);
}

Sequence BristlowDanceAnimation::upDownLook(float beat)
{
    // The beats add up to four: 2 seconds a round for QUICK_LOOK, but 8 for SLOW_LOOK, which is
    // longer than a dance lasts, so he is cut off while looking up.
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
    // The random mouth comes second so that it is the one that stays. It is drawn once for each
    // dance.
    return inTurn({faceAnimationsController->showHugeGrin(AT_ONCE), changeMouthTypeExpression()});
}

Sequence BristlowDanceAnimation::changeMouthTypeExpression()
{
    using enum MouthExpressionType;
    const MouthExpressionType mouth = Random::pick(std::array{NORMAL_GRIN, BIG_GRIN, LAUGH, BIG_LAUGH});
    return faceAnimationsController->mouthAnimationController->showMouthOfExpressionType(mouth, AT_ONCE);
}

// --- Slides ---

void BristlowDanceAnimation::startMovementRoutine(float changeTime)
{
    killAllMoveSequences();
    resetToDefaultFromMove();
    nextMovement_ = afterSeconds(*this, changeTime, [this] {
        movement_ = doMovement();
        // The wait is drawn now but counts from the end of the slide. Without a slide the chain
        // carries on at once, and the timer inside startMovementRoutine() keeps this from
        // recursing without end.
        const Action next = [this, wait = drawChangeTime()] { startMovementRoutine(wait); };
        if (movement_)
            movement_.onComplete(next);
        else
            next();
    });
}

Sequence BristlowDanceAnimation::doMovement()
{
    // The upper bound is exclusive, so two draws in six give a slide and the rest an empty
    // sequence.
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

Sequence BristlowDanceAnimation::moveLeftRightWithRotation(float angle, float beat, int loops)
{
    // A single round is built first so that the leans fall on its turning points, and the whole is
    // then repeated. With 5 degrees and a beat of 0.3 he leans 5 at 0, -5 at 0.3 and 5 again at
    // 0.9. He ends still leaning, and resetToDefaultFromMove() straightens him.
    return moveLeftRight(beat, 1)
        .insert(0, tweenRotation(*mrBristlow, angle, AT_ONCE))
        .insert(beat, tweenRotation(*mrBristlow, -angle, AT_ONCE))
        .insert(3 * beat, tweenRotation(*mrBristlow, angle, AT_ONCE))
        .loops(loops);
}

} // namespace bristlow
