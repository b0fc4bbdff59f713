/*
 * Turns an Expression into rig sequences that start together: the face animation itself, plus
 * whichever eyebrow, eye, mouth and glance steps trimmingsOf lets it take. The combined sequence
 * goes into killableRunningSequences_ and is also returned to the caller. Blinking and twirling
 * are endless, so they get entries of their own in that list and the returned sequence can still
 * end. The next expression first empties the list through killAllSequences. The show, squint, wink
 * and reset methods only build sequences and do not record them, so their callers must keep hold
 * of the result.
 */
#include "character/face/face_animations.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bristlow {

namespace {

using Face = FaceAnimationTypes;
using Mouth = MouthExpressionType;

// blinkDuration keeps Blink's default. The smirk that goes with a wink is timed by the pause plus
// that duration, so a change here retimes the mouth as well.
constexpr Blink WINK{.blinkPauseDelay = 0.7f, .closedScale{1.2f, 0.2f}};
constexpr float WINK_SECONDS = WINK.blinkPauseDelay + WINK.blinkDuration;
constexpr Vec2 CYNIC_WIDE_EYE{1.3f, 1.5f};
constexpr Vec2 CYNIC_NARROW_EYE{1.3f, 0.2f};
constexpr float TWIRL_SECONDS = 2;

/// Which of the caller's trimmings a face animation takes.
struct Trimmings {
    // A flag only gives leave. A glance of NONE or a twirl angle of 0 still adds nothing.
    bool eyebrowsAndEyes = false;
    bool mouth = false;
    bool twirl = false;
    bool glance = false;
    bool blinking = false;
};

// Leaves out whatever the face animation sets for itself, so that two steps do not drive the same
// part at once. HUGE_GRIN takes nothing at all. Of the listed cases only DEFAULT_LOOK heeds
// isBlinking; a value without a case gets blinking alone, and only if the expression asks for it.
Trimmings trimmingsOf(const Expression& expression)
{
    switch (expression.faceAnimation) {
    case Face::DEFAULT_LOOK:
        return {
            .eyebrowsAndEyes = true, .mouth = true, .twirl = true, .glance = true, .blinking = expression.isBlinking};
    case Face::HUGE_GRIN: return {};
    // The winks bring their own smirk, while the cynics set no mouth and keep the one that is
    // showing.
    case Face::WINK_LEFT:
    case Face::WINK_RIGHT:
    case Face::CYNIC_RAISED_EYEBROW_LEFT:
    case Face::CYNIC_RAISED_EYEBROW_RIGHT: return {.twirl = true};
    // The enquiring look turns both eyebrows up and down itself, so the expression's own eyebrow
    // angles stay out.
    case Face::ENQUIRE: return {.mouth = true, .twirl = true, .blinking = true};
    case Face::WORRIED:
    case Face::ANGRY: return {.twirl = true, .glance = true, .blinking = true};
    // A squint moves the eyeballs, as a glance does, so it takes no glance.
    case Face::SQUINT_LEFT:
    case Face::SQUINT_RIGHT:
    case Face::SQUINT_CENTER:
    case Face::SQUINT_LEFT_RIGHT:
    case Face::SQUINT_RIGHT_LEFT: return {.eyebrowsAndEyes = true, .mouth = true, .twirl = true, .blinking = true};
    case Face::SMIRK_LEFT_RIGHT:
    case Face::SMIRK_RIGHT_LEFT:
    case Face::SMIRK_INVERTED_LEFT_RIGHT:
    case Face::SMIRK_INVERTED_RIGHT_LEFT:
        return {.eyebrowsAndEyes = true, .twirl = true, .glance = true, .blinking = true};
    }
    return {.blinking = expression.isBlinking};
}

} // namespace

bool FaceAnimations::isInitialized() const
{
    // The handle is tested before it is used, and the fold stops at the first part that fails, so
    // an unset handle is not dereferenced.
    const auto ready = [](const auto&... parts) { return ((parts && parts->isInitialized()) && ...); };
    // These two are checked for presence only; the six below must also report that they are
    // initialised.
    return eyeScalingAnimationController && moustacheHandlesRotationAnimationController &&
           ready(individualEyeMovementController, eyeBoxMovementAnimationController, eyebrowAnimationController,
                 moustacheMovementAnimationController, eyeballMovementController, mouthAnimationController);
}

Sequence FaceAnimations::animateWithProperties(const Expression& expression)
{
    // Has to come before anything is added, because addBlinking and addTwirl write to the same
    // list and would be stopped again at once.
    killAllSequences(expression.completePreviousSequenceBeforeKill);

    const Trimmings takes = trimmingsOf(expression);
    const float start = expression.startDelay;
    const float duration = expression.animationDuration;
    const float glanceDuration = expression.faceMovementAnimationDuration;
    const bool glances = takes.glance && expression.faceMovementType != FaceMovementTypes::NONE;

    // DEFAULT_LOOK contributes an empty Sequence here, so its whole appearance comes from the
    // trimmings below.
    const Sequence sequence = makeSequence(*this).insert(start, playFaceAnimation(expression.faceAnimation, duration));
    if (takes.eyebrowsAndEyes)
        sequence.insert(start, shapeEyebrowsAndEyes(expression));
    if (takes.mouth)
        sequence.insert(start, showMouth(expression.mouthExpressionType, duration));
    if (glances)
        sequence.insert(start, look(expression.faceMovementType, glanceDuration));
    if (takes.blinking)
        addBlinking();
    // A glance twirls the moustache itself, so the endless twirl waits for it.
    if (takes.twirl && expression.moustacheTwirlAngle != 0)
        addTwirl(expression.moustacheTwirlAngle, TWIRL_SECONDS, glances ? std::max(duration, glanceDuration) : 0);
    killableRunningSequences_.push_back(sequence);
    return sequence;
}

void FaceAnimations::showNormalBlinkingFace(float duration, Mouth mouth, float eyebrowAngle, float twirlAngle)
{
    killAllSequences(true);
    killableRunningSequences_.push_back(
        together({eyeScalingAnimationController->resetToDefaultBothEyes(duration),
                  eyebrowAnimationController->rotateBothEyebrows(eyebrowAngle, duration), showMouth(mouth, duration)}));
    if (twirlAngle > 0)
        addTwirl(twirlAngle, duration, 0);
    addBlinking();
}

// The blink is not part of any expression's sequence and lasts until killAllSequences. A second
// call without one in between adds a second entry.
void FaceAnimations::addBlinking()
{
    killableRunningSequences_.push_back(eyeScalingAnimationController->blinkBothEyes(FOREVER, {}));
}

// The delay holds back the start of the endless twirl. With a face animation of 1 second and a
// glance of 2, animateWithProperties passes 2; without a glance it passes 0.
void FaceAnimations::addTwirl(float angle, float cycleDuration, float delay)
{
    killableRunningSequences_.push_back(
        moustacheHandlesRotationAnimationController->twirlMoustacheBothHandles(angle, FOREVER, cycleDuration)
            .delay(delay));
}

void FaceAnimations::killAllSequences(bool complete)
{
    // The member is emptied before the loop runs, so anything that records a new sequence while
    // these are being ended adds to a fresh list and cannot upset the iteration.
    for (const Sequence& sequence : std::exchange(killableRunningSequences_, {})) {
        // An endless sequence has no finite duration and so no end state to jump to; it can only
        // be killed.
        if (complete && std::isfinite(sequence.duration()))
            sequence.complete();
        else
            sequence.kill();
    }
    // Stopping a change of mouth halfway could leave none showing. The test lets the sequences be
    // stopped even where no mouth controller is set.
    if (mouthAnimationController)
        mouthAnimationController->showChosenMouthIfNoneShows();
}

// Covers the size of the eyes, the squint and the glance, but leaves the mouth alone; the overload
// below sets that too. An endless blink or twirl goes on meanwhile unless killAllSequences is
// called first.
Sequence FaceAnimations::resetToDefault(float duration)
{
    return together({eyeScalingAnimationController->resetToDefaultBothEyes(duration),
                     individualEyeMovementController->resetToDefaultBothEyeContainers(duration),
                     resetMoveFaceToDefault(duration)});
}

Sequence FaceAnimations::resetToDefault(float duration, Mouth mouth)
{
    return together({resetToDefault(duration), showMouth(mouth, duration)});
}

// Resets the same five controllers that moveFace drives. A part added there needs its reset here.
Sequence FaceAnimations::resetMoveFaceToDefault(float duration)
{
    return together({moustacheMovementAnimationController->resetToDefault(duration),
                     eyeBoxMovementAnimationController->resetToDefault(duration),
                     eyeballMovementController->resetToDefaultBothEyeballs(duration),
                     eyebrowAnimationController->resetToDefaultBothEyebrows(duration),
                     moustacheHandlesRotationAnimationController->resetToDefaultBothMoustacheHandles(duration)});
}

// The winks and the enquiring look ignore the duration and keep their own timing.
Sequence FaceAnimations::playFaceAnimation(Face type, float duration)
{
    switch (type) {
    case Face::DEFAULT_LOOK: break;
    case Face::HUGE_GRIN: return showHugeGrin(duration);
    case Face::WINK_LEFT: return winkLeft();
    case Face::WINK_RIGHT: return winkRight();
    case Face::CYNIC_RAISED_EYEBROW_LEFT: return showCynicismWithLeftEyebrowRaised(25, -10, duration);
    case Face::CYNIC_RAISED_EYEBROW_RIGHT: return showCynicismWithRightEyebrowRaised(25, -10, duration);
    // One round takes 1.5 + 2 * 0.3 = 2.1 seconds and is looped with a count of 3, however long
    // the expression asks for.
    case Face::ENQUIRE: return enquireWithRaisedEyebrows(3, 2, 1.5f, 0.3f, 20);
    case Face::WORRIED: return showWorriedFace(30, duration);
    case Face::ANGRY: return showAngryFace(-30, duration);
    case Face::SQUINT_LEFT: return squintLeft(duration);
    case Face::SQUINT_RIGHT: return squintRight(duration);
    case Face::SQUINT_CENTER: return squintCenter(duration);
    case Face::SQUINT_LEFT_RIGHT: return squintToAndFro(true, duration);
    case Face::SQUINT_RIGHT_LEFT: return squintToAndFro(false, duration);
    case Face::SMIRK_LEFT_RIGHT: return smirk(Mouth::SMIRK_LEFT, Mouth::SMIRK_RIGHT, duration);
    case Face::SMIRK_RIGHT_LEFT: return smirk(Mouth::SMIRK_RIGHT, Mouth::SMIRK_LEFT, duration);
    case Face::SMIRK_INVERTED_LEFT_RIGHT:
        return smirk(Mouth::SMIRK_LEFT_INVERTED, Mouth::SMIRK_RIGHT_INVERTED, duration);
    case Face::SMIRK_INVERTED_RIGHT_LEFT:
        return smirk(Mouth::SMIRK_RIGHT_INVERTED, Mouth::SMIRK_LEFT_INVERTED, duration);
    }
    return {};
}

// An angle of 0 or a scale of {1, 1} means "leave it", not "go back". An eyebrow left at 20
// degrees by the previous expression stays there when the next one has an angle of 0.
Sequence FaceAnimations::shapeEyebrowsAndEyes(const Expression& expression)
{
    const float duration = expression.animationDuration;
    const auto changes = [](Vec2 scale) { return scale.x != 1 && scale.y != 1; };
    const Sequence steps = makeSequence(*this);
    if (expression.leftEyebrowRotationAngle != 0)
        steps.insert(0, eyebrowAnimationController->rotateLeftEyebrow(expression.leftEyebrowRotationAngle, duration));
    if (expression.rightEyebrowRotationAngle != 0)
        steps.insert(0, eyebrowAnimationController->rotateRightEyebrow(expression.rightEyebrowRotationAngle, duration));
    if (changes(expression.leftEyeScale))
        steps.insert(0, eyeScalingAnimationController->scaleLeftEye(expression.leftEyeScale, duration));
    if (changes(expression.rightEyeScale))
        steps.insert(0, eyeScalingAnimationController->scaleRightEye(expression.rightEyeScale, duration));
    return steps;
}

Sequence FaceAnimations::showMouth(Mouth mouth, float duration)
{
    return mouthAnimationController->showMouthOfExpressionType(mouth, duration);
}

// As this face takes no trimmings, it has to set everything itself. The eyebrows are turned to 0
// explicitly, since an earlier expression may have left them tilted.
Sequence FaceAnimations::showHugeGrin(float duration)
{
    return together({eyeScalingAnimationController->scaleBothEyes({1.2f, 0.2f}, duration),
                     eyebrowAnimationController->rotateBothEyebrows(0, duration), showMouth(Mouth::BIG_GRIN, duration),
                     moustacheHandlesRotationAnimationController->rotateBothMoustacheHandles(10, duration)});
}

// The eyebrow height uses the same scale as a glance: 1 is the top, where worry puts them, and 0
// the bottom, where anger does.
Sequence FaceAnimations::showWorriedFace(float eyebrowAngle, float duration)
{
    return together({eyebrowAnimationController->rotateBothEyebrows(eyebrowAngle, duration),
                     eyebrowAnimationController->moveBothEyebrowsYAxis(1, duration),
                     eyeScalingAnimationController->scaleBothEyes({1.2f, 1.5f}, duration),
                     showMouth(Mouth::WOW, duration)});
}

Sequence FaceAnimations::showAngryFace(float eyebrowAngle, float duration)
{
    return together({eyebrowAnimationController->rotateBothEyebrows(eyebrowAngle, duration),
                     eyebrowAnimationController->moveBothEyebrowsYAxis(0, duration),
                     eyeScalingAnimationController->scaleBothEyes({0.8f, 0.8f}, duration),
                     showMouth(Mouth::ANGRY, duration)});
}

// Sets both sides, so nothing of an earlier expression remains in the eyebrows or the size of the
// eyes: the left goes up to height 1 over a wide eye, the right down to 0 over a narrow one. The
// method below is its mirror image, and the two need to be changed together.
Sequence FaceAnimations::showCynicismWithLeftEyebrowRaised(float raisedAngle, float loweredAngle, float duration)
{
    auto& eyebrows = *eyebrowAnimationController;
    auto& eyes = *eyeScalingAnimationController;
    return together({eyebrows.rotateLeftEyebrow(raisedAngle, duration), eyebrows.moveLeftEyebrowYAxis(1, duration),
                     eyebrows.rotateRightEyebrow(loweredAngle, duration), eyebrows.moveRightEyebrowYAxis(0, duration),
                     eyes.scaleLeftEye(CYNIC_WIDE_EYE, duration), eyes.scaleRightEye(CYNIC_NARROW_EYE, duration)});
}

Sequence FaceAnimations::showCynicismWithRightEyebrowRaised(float raisedAngle, float loweredAngle, float duration)
{
    auto& eyebrows = *eyebrowAnimationController;
    auto& eyes = *eyeScalingAnimationController;
    return together({eyebrows.rotateRightEyebrow(raisedAngle, duration), eyebrows.moveRightEyebrowYAxis(1, duration),
                     eyebrows.rotateLeftEyebrow(loweredAngle, duration), eyebrows.moveLeftEyebrowYAxis(0, duration),
                     eyes.scaleRightEye(CYNIC_WIDE_EYE, duration), eyes.scaleLeftEye(CYNIC_NARROW_EYE, duration)});
}

Sequence FaceAnimations::enquireWithRaisedEyebrows(int repeats, int raises, float delay, float raiseDuration,
                                                   float angle)
{
    // The pause is inside the loop, so it comes before each round, the first included.
    const Sequence sequence = makeSequence(*this).appendInterval(delay);
    // Half of each raise goes up and half comes back to 0, so 0.3 seconds makes 0.15 each way and
    // the eyebrows end level.
    for (int raise = 0; raise < raises; ++raise) {
        sequence.append(eyebrowAnimationController->rotateBothEyebrows(angle, raiseDuration / 2));
        sequence.append(eyebrowAnimationController->rotateBothEyebrows(0, raiseDuration / 2));
    }
    return sequence.loops(repeats);
}

// The mouths share the duration equally, and the second one stays when the sequence ends.
Sequence FaceAnimations::smirk(Mouth first, Mouth second, float duration)
{
    return inTurn({showMouth(first, duration / 2), showMouth(second, duration / 2)});
}

// The eye containers take a shift, whereas the eyeballs take a position from 0 to 1 on each axis,
// with {0, 0.5} at the far left and {1, 0.5} at the far right.
Sequence FaceAnimations::squintEyes(Vec2 eyeShift, Vec2 eyeballPosition, float duration)
{
    return together({individualEyeMovementController->moveBothEyeContainersRelative(eyeShift, duration),
                     eyeballMovementController->moveEyeBallsBoth(eyeballPosition, duration)});
}

Sequence FaceAnimations::squintLeft(float duration)
{
    return squintEyes({-0.07f, 0}, {0, 0.5f}, duration);
}

Sequence FaceAnimations::squintRight(float duration)
{
    return squintEyes({0.07f, 0}, {1, 0.5f}, duration);
}

// Crosses the eyes. Left and right need opposite values here, so squintEyes, which treats both
// alike, does not serve.
Sequence FaceAnimations::squintCenter(float duration)
{
    return together({individualEyeMovementController->moveLeftEyeContainerRelative({0.05f, 0}, duration),
                     individualEyeMovementController->moveRightEyeContainerRelative({-0.05f, 0}, duration),
                     eyeballMovementController->moveEyeBallLeft({1, 0.5f}, duration),
                     eyeballMovementController->moveEyeBallRight({0, 0.5f}, duration)});
}

Sequence FaceAnimations::squintToAndFro(bool leftFirst, float duration)
{
    // A short move to the centre comes first, so that the sweep sets out from there wherever the
    // eyes were.
    const float leadIn = duration * 0.04f;
    // The crossing from side to side covers twice the distance and gets two quarters. For 2
    // seconds the steps are 0.08, 0.48, 0.96 and 0.48, which add up to 2 again.
    const float quarter = (duration - leadIn) / 4;
    return inTurn({squintEyes({}, PARENT_CENTER, leadIn), leftFirst ? squintLeft(quarter) : squintRight(quarter),
                   leftFirst ? squintRight(2 * quarter) : squintLeft(2 * quarter),
                   squintEyes({}, PARENT_CENTER, quarter)});
}

// Takes no duration, because WINK fixes the timing of both the eye and the mouth.
Sequence FaceAnimations::winkLeft()
{
    return together({eyeScalingAnimationController->winkLeftEye(WINK), showMouth(Mouth::SMIRK_LEFT, WINK_SECONDS)});
}

Sequence FaceAnimations::winkRight()
{
    return together({eyeScalingAnimationController->winkRightEye(WINK), showMouth(Mouth::SMIRK_RIGHT, WINK_SECONDS)});
}

void FaceAnimations::testRandomAnimations()
{
    Expression expression;
    expression.faceAnimation = Random::pick(EnumHelper::getAllEnumValues<Face>());
    expression.mouthExpressionType = Random::pick(EnumHelper::getAllEnumValues<Mouth>());
    expression.leftEyebrowRotationAngle = expression.rightEyebrowRotationAngle = Random::rangeFloat(-30, 30);
    expression.animationDuration = Random::rangeFloat(1, 2);
    // Each round starts the next when it completes, which works only because the expression's
    // endless parts are kept out of its sequence. They run on through the reset until the next
    // round stops them.
    makeSequence(*this)
        .append(animateWithProperties(expression))
        .appendInterval(1)
        .append(resetToDefault(1))
        .appendInterval(1)
        .onComplete([this] { testRandomAnimations(); });
}

} // namespace bristlow
