// Where the face looks: the glances of FaceAnimations.
#include "character/face/face_animations.h"
#include "engine/core/random.h"

namespace bristlow {

namespace {

// Positions run from 0 to 1, x from left to right and y from bottom to top.
constexpr Vec2 AHEAD = PARENT_CENTER;
constexpr Vec2 LEFT{0, 0.5};
constexpr Vec2 RIGHT{1, 0.5};
constexpr Vec2 UP{0.5, 1};
constexpr Vec2 DOWN{0.5, 0};
constexpr Vec2 UP_LEFT{0, 1};
constexpr Vec2 UP_RIGHT{1, 1};
constexpr Vec2 DOWN_LEFT{0, 0};
constexpr Vec2 DOWN_RIGHT{1, 0};

constexpr int HEAD_SHAKES = 3;
// Applied once for each move, so a full sweep of eight stops twirls the handles eight times.
constexpr float GLANCE_TWIRL_DEGREES = 2;
/// The share of a full sweep that goes to facing ahead first.
constexpr float LEAD_IN = 0.04f;

// One leg of a glance: where to go and how much of the time to spend getting there. The shares of
// a route have to add up to 1 for the glance to last as long as asked; a single stop takes the
// whole by default.
struct Stop {
    Vec2 point;
    /// Of the whole glance's duration.
    float share = 1;
};
using Route = std::vector<Stop>;

// Crossing from side to side is the longest leg and gets the largest share. Over 2 seconds the
// legs take 0.2, 0.5, 0.8 and 0.5.
Route halfSweep(Vec2 first, Vec2 second)
{
    return {{AHEAD, 0.1f}, {first, 0.25f}, {second, 0.4f}, {AHEAD, 0.25f}};
}

/// Round the four corners, setting out from the top or the bottom.
Route uprightSweep(Vec2 start, Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    // A full height costs one unit and a full width two, with halves in proportion. The legs after
    // the lead-in come to 0.5 + 1 + 1 + 2 + 1 + 1 + 0.5 = 7 units.
    constexpr float UNIT = (1 - LEAD_IN) / 7;
    return {{AHEAD, LEAD_IN}, {start, UNIT / 2}, {a, UNIT},     {b, UNIT},
            {c, 2 * UNIT},    {d, UNIT},         {start, UNIT}, {AHEAD, UNIT / 2}};
}

/// Round the four corners, setting out from one side.
Route sidewaysSweep(Vec2 start, Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    // The same costs as above, but starting at a side the legs come to 1 + 0.5 + 2 + 1 + 2 + 0.5 +
    // 1 = 8 units, each 0.12 of the duration.
    constexpr float UNIT = (1 - LEAD_IN) / 8;
    return {{AHEAD, LEAD_IN}, {start, UNIT}, {a, UNIT / 2},     {b, 2 * UNIT},
            {c, UNIT},        {d, 2 * UNIT}, {start, UNIT / 2}, {AHEAD, UNIT}};
}

Route routeOf(FaceMovementTypes movement)
{
    using enum FaceMovementTypes;
    switch (movement) {
    case LOOK_STRAIGHT_CENTER: return {Stop{AHEAD}};
    case LOOK_LEFT: return {Stop{LEFT}};
    case LOOK_LEFT_DOWN: return {Stop{DOWN_LEFT}};
    case LOOK_DOWN: return {Stop{DOWN}};
    case LOOK_RIGHT_DOWN: return {Stop{DOWN_RIGHT}};
    case LOOK_RIGHT: return {Stop{RIGHT}};
    case LOOK_RIGHT_UP: return {Stop{UP_RIGHT}};
    case LOOK_UP: return {Stop{UP}};
    case LOOK_LEFT_UP: return {Stop{UP_LEFT}};
    case LOOK_RANDOM_DIRECTION: {
        // Drawn in hundredths, so 37 becomes 0.37. The float divisor keeps the division from
        // dropping the fraction.
        const float x = Random::range(0, 101) / 100.f;
        const float y = Random::range(0, 101) / 100.f;
        return {Stop{{x, y}}};
    }
    case LOOK_180_DOWN_LEFT_RIGHT: return halfSweep(DOWN_LEFT, DOWN_RIGHT);
    case LOOK_180_DOWN_RIGHT_LEFT: return halfSweep(DOWN_RIGHT, DOWN_LEFT);
    case LOOK_180_UP_LEFT_RIGHT: return halfSweep(UP_LEFT, UP_RIGHT);
    case LOOK_180_UP_RIGHT_LEFT: return halfSweep(UP_RIGHT, UP_LEFT);
    // The corners must follow one another round the edge, as the shares in both sweeps are fitted
    // to that order of widths and heights.
    case LOOK_360_LEFT_RIGHT_DOWN_UP: return sidewaysSweep(LEFT, DOWN_LEFT, DOWN_RIGHT, UP_RIGHT, UP_LEFT);
    case LOOK_360_LEFT_RIGHT_UP_DOWN: return sidewaysSweep(LEFT, UP_LEFT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT);
    case LOOK_360_RIGHT_LEFT_DOWN_UP: return sidewaysSweep(RIGHT, DOWN_RIGHT, DOWN_LEFT, UP_LEFT, UP_RIGHT);
    case LOOK_360_RIGHT_LEFT_UP_DOWN: return sidewaysSweep(RIGHT, UP_RIGHT, UP_LEFT, DOWN_LEFT, DOWN_RIGHT);
    case LOOK_360_DOWN_UP_LEFT_RIGHT: return uprightSweep(DOWN, DOWN_LEFT, UP_LEFT, UP_RIGHT, DOWN_RIGHT);
    case LOOK_360_DOWN_UP_RIGHT_LEFT: return uprightSweep(DOWN, DOWN_RIGHT, UP_RIGHT, UP_LEFT, DOWN_LEFT);
    case LOOK_360_UP_DOWN_LEFT_RIGHT: return uprightSweep(UP, UP_LEFT, DOWN_LEFT, DOWN_RIGHT, UP_RIGHT);
    case LOOK_360_UP_DOWN_RIGHT_LEFT: return uprightSweep(UP, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT, UP_LEFT);
    // NONE ends up here, and its empty route makes look return a sequence without any moves.
    default: return {};
    }
}

} // namespace

// The two head gestures are dealt with first because they have no route. Any other movement
// becomes one moveFace per stop, played one after the other.
Sequence FaceAnimations::look(FaceMovementTypes movement, float duration)
{
    if (movement == FaceMovementTypes::NOD_YES)
        return nod(HEAD_SHAKES);
    if (movement == FaceMovementTypes::SHAKE_HEAD_NO)
        return shakeHeadForNo(HEAD_SHAKES);

    const Sequence glance = makeSequence(*this);
    for (const Stop& stop : routeOf(movement))
        glance.append(moveFace(stop.point, duration * stop.share, true, true));
    return glance;
}

// The moustache, the eye box and the handles move every time; the eyeballs and eyebrows only on
// request. The eyebrows follow just the height, so looking from left to right leaves them level.
Sequence FaceAnimations::moveFace(Vec2 normalizedPosition, float duration, bool moveEyeballs, bool moveEyebrows)
{
    const Sequence move = together(
        {moustacheMovementAnimationController->moveMoustache(normalizedPosition, duration),
         eyeBoxMovementAnimationController->moveEyeboxContainer(normalizedPosition, duration),
         moustacheHandlesRotationAnimationController->twirlMoustacheBothHandles(GLANCE_TWIRL_DEGREES, 1, duration)});
    if (moveEyeballs)
        move.insert(0, eyeballMovementController->moveEyeBallsBoth(normalizedPosition, duration));
    if (moveEyebrows)
        move.insert(0, eyebrowAnimationController->moveBothEyebrowsYAxis(normalizedPosition.y, duration));
    return move;
}

Sequence FaceAnimations::nod(int count)
{
    const Sequence nods = makeSequence(*this);
    // A nod takes 0.3 seconds, so three take 0.9. Only the way back moves the eyeballs and
    // eyebrows, which brings them to face ahead even if an earlier glance left them elsewhere.
    for (int done = 0; done < count; ++done)
        nods.append(moveFace(DOWN, 0.15f, false, false)).append(moveFace(AHEAD, 0.15f, true, true));
    return nods;
}

Sequence FaceAnimations::shakeHeadForNo(int count)
{
    const Sequence shakes = makeSequence(*this);
    // The middle move covers 0.2 of the width, twice as far as the other two, and gets twice the
    // time to keep the speed even. One shake takes 0.4 seconds.
    for (int done = 0; done < count; ++done)
        shakes.append(moveFace({0.6f, 0.5f}, 0.1f, false, false))
            .append(moveFace({0.4f, 0.5f}, 0.2f, false, false))
            .append(moveFace(AHEAD, 0.1f, true, true));
    return shakes;
}

} // namespace bristlow
