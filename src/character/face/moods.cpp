/*
 * Describes each situation's mood as lists of permitted faces, movements and mouths, with ranges
 * for angles, sizes and times, and draws random expressions from them. The functions in moods each
 * build a fresh Mood, and what they do not name keeps the defaults of the struct. drawExpression
 * makes its choices independently of one another, so a drawn mouth, glance or eyebrow angle shows
 * only if FaceAnimations lets the drawn face take it.
 */
#include "character/face/moods.h"

#include "engine/core/random.h"

namespace bristlow {

float Mood::Range::draw() const
{
    return Random::rangeFloat(min, max);
}

// Has to hold before drawExpression is called, since that picks one entry from each of these
// lists. A Mood built without lists fails it.
bool Mood::hasExpressions() const
{
    return !allowedFaceAnimationTypes.empty() && !allowedFaceMovementTypes.empty() &&
           !allowedMouthExpressionTypes.empty();
}

// Sets only what belongs to the expression itself. The waits, the hat shakes and the reset
// duration are not used here, and the start delay keeps Expression's default.
Expression Mood::drawExpression() const
{
    Expression expression{.isBlinking = isBlinking};
    expression.faceAnimation = Random::pick(allowedFaceAnimationTypes);
    expression.faceMovementType = Random::pick(allowedFaceMovementTypes);
    expression.mouthExpressionType = Random::pick(allowedMouthExpressionTypes);
    // One draw serves both sides, so the eyebrows match; the eyes below do the same, and a draw of
    // 0.9 gives each of them {0.9, 0.9}.
    expression.leftEyebrowRotationAngle = expression.rightEyebrowRotationAngle = eyebrowRotation.draw();
    expression.leftEyeScale = expression.rightEyeScale = Vec2{1, 1} * eyeScale.draw();
    expression.animationDuration = durationOfAnimation.draw();
    expression.faceMovementAnimationDuration = durationOfMovement.draw();
    expression.moustacheTwirlAngle = moustacheTwirlAngle.draw();
    return expression;
}

namespace moods {

namespace {

using enum FaceAnimationTypes;
using enum FaceMovementTypes;
using Mouth = MouthExpressionType;

// Taken from the enum rather than a list kept by hand. A new movement therefore needs a route in
// routeOf as well, or look plays nothing for it.
std::vector<FaceMovementTypes> everyMovement()
{
    return EnumHelper::getAllEnumValues<FaceMovementTypes>();
}

} // namespace

// Also the basis of gameOver, which keeps the mouths and ranges set here, so a change to those
// shows up there too.
Mood startScreen()
{
    return {
        .allowedFaceAnimationTypes{DEFAULT_LOOK, HUGE_GRIN, WINK_LEFT, WINK_RIGHT, ENQUIRE, SQUINT_LEFT, SQUINT_RIGHT,
                                   SQUINT_LEFT_RIGHT, SQUINT_RIGHT_LEFT, SMIRK_LEFT_RIGHT, SMIRK_RIGHT_LEFT},
        .allowedFaceMovementTypes = everyMovement(),
        .allowedMouthExpressionTypes{Mouth::NORMAL_GRIN, Mouth::BIG_GRIN, Mouth::SMIRK_LEFT, Mouth::SMIRK_RIGHT,
                                     Mouth::WOW, Mouth::LAUGH, Mouth::BIG_LAUGH},
        .durationOfMovement{3, 5},
        .moustacheTwirlAngle{-3, 3},
        .waitDurationBetweenAnimations{2, 4},
    };
}

// Unlike the start screen it allows crossed eyes but no WOW mouth, and its glances fall back to
// the quicker default of 1.5 to 2.5 seconds.
Mood timerStart()
{
    return {
        .allowedFaceAnimationTypes{DEFAULT_LOOK, HUGE_GRIN, WINK_LEFT, WINK_RIGHT, ENQUIRE, SQUINT_LEFT, SQUINT_RIGHT,
                                   SQUINT_LEFT_RIGHT, SQUINT_RIGHT_LEFT, SQUINT_CENTER, SMIRK_LEFT_RIGHT,
                                   SMIRK_RIGHT_LEFT},
        .allowedFaceMovementTypes = everyMovement(),
        .allowedMouthExpressionTypes{Mouth::NORMAL_GRIN, Mouth::BIG_GRIN, Mouth::SMIRK_LEFT, Mouth::SMIRK_RIGHT,
                                     Mouth::LAUGH, Mouth::BIG_LAUGH},
        .eyeScale{0.8f, 1},
    };
}

// The wider eyebrow range reaches only the squints and the inverted smirks; the enquiring and
// cynical faces set their own angles.
Mood timerNearingWorry()
{
    return {
        .allowedFaceAnimationTypes{ENQUIRE, SQUINT_LEFT, SQUINT_RIGHT, SQUINT_LEFT_RIGHT, SQUINT_RIGHT_LEFT,
                                   SQUINT_CENTER, SMIRK_INVERTED_LEFT_RIGHT, SMIRK_INVERTED_RIGHT_LEFT,
                                   CYNIC_RAISED_EYEBROW_LEFT, CYNIC_RAISED_EYEBROW_RIGHT},
        .allowedFaceMovementTypes = everyMovement(),
        .allowedMouthExpressionTypes{Mouth::POKER_FACE_MID, Mouth::NORMAL_SAD, Mouth::SMIRK_LEFT_INVERTED,
                                     Mouth::SMIRK_RIGHT_INVERTED},
        .eyebrowRotation{-30, 30},
    };
}

// Of these faces only ENQUIRE uses the drawn mouth, and only the inverted smirks use the drawn
// eyebrows and eye size. WORRIED and ANGRY bring their own, but do take the glance.
Mood timerNearingEnd()
{
    return {
        .allowedFaceAnimationTypes{ENQUIRE, SMIRK_INVERTED_LEFT_RIGHT, SMIRK_INVERTED_RIGHT_LEFT,
                                   CYNIC_RAISED_EYEBROW_LEFT, CYNIC_RAISED_EYEBROW_RIGHT, WORRIED, ANGRY},
        .allowedFaceMovementTypes = everyMovement(),
        .allowedMouthExpressionTypes{Mouth::WOW, Mouth::ANGRY, Mouth::POKER_FACE_MID, Mouth::NORMAL_SAD},
        .eyebrowRotation{-30, 30},
        .eyeScale{1, 1.2f},
        .durationOfMovement{2, 4},
        .waitDurationBetweenAnimations{1, 2},
    };
}

Mood gameOver()
{
    // As cheerful as on the start screen, but with an eye on the results beneath him.
    Mood mood = startScreen();
    mood.allowedFaceAnimationTypes = {DEFAULT_LOOK,
                                      HUGE_GRIN,
                                      WINK_LEFT,
                                      WINK_RIGHT,
                                      ENQUIRE,
                                      SQUINT_LEFT_RIGHT,
                                      SQUINT_RIGHT_LEFT,
                                      SMIRK_LEFT_RIGHT,
                                      SMIRK_RIGHT_LEFT,
                                      CYNIC_RAISED_EYEBROW_LEFT,
                                      CYNIC_RAISED_EYEBROW_RIGHT};
    // Every glance here goes straight ahead or downwards. Among the faces above, only DEFAULT_LOOK
    // and the smirks take it.
    mood.allowedFaceMovementTypes = {NONE,
                                     LOOK_STRAIGHT_CENTER,
                                     LOOK_LEFT_DOWN,
                                     LOOK_DOWN,
                                     LOOK_RIGHT_DOWN,
                                     LOOK_180_DOWN_LEFT_RIGHT,
                                     LOOK_180_DOWN_RIGHT_LEFT,
                                     NOD_YES};
    return mood;
}

// Waits of 0.5 to 1 second, against a default of 1 to 1.5, make him change his face more often.
// The eye size and the glances apply only to the smirks.
Mood continueGameOptions()
{
    return {
        .allowedFaceAnimationTypes{WINK_LEFT, WINK_RIGHT, ENQUIRE, SMIRK_LEFT_RIGHT, SMIRK_RIGHT_LEFT},
        .allowedFaceMovementTypes = everyMovement(),
        .allowedMouthExpressionTypes{Mouth::NORMAL_GRIN, Mouth::BIG_GRIN, Mouth::SMIRK_LEFT, Mouth::SMIRK_RIGHT},
        .eyeScale{0.8f, 1},
        .waitDurationBetweenAnimations{0.5, 1},
    };
}

// DEFAULT_LOOK is the one face here that shows a drawn mouth, eyebrows, eye size and glance all
// together.
Mood purchaseReminder()
{
    return {
        .allowedFaceAnimationTypes{WINK_LEFT, WINK_RIGHT, ENQUIRE, SMIRK_LEFT_RIGHT, SMIRK_RIGHT_LEFT, DEFAULT_LOOK,
                                   HUGE_GRIN},
        .allowedFaceMovementTypes{LOOK_STRAIGHT_CENTER, NOD_YES, LOOK_DOWN, LOOK_180_DOWN_LEFT_RIGHT,
                                  LOOK_180_DOWN_RIGHT_LEFT},
        .allowedMouthExpressionTypes{Mouth::NORMAL_GRIN, Mouth::BIG_GRIN, Mouth::SMIRK_LEFT, Mouth::SMIRK_RIGHT,
                                     Mouth::LAUGH},
        .eyeScale{0.8f, 1},
        .waitDurationBetweenAnimations{0.5, 1},
    };
}

} // namespace moods

} // namespace bristlow
