/*
 * Starts the endless tweens that turn, scale, blink or slide a node. getAnimationSequence walks
 * the shape's list of animation types, start maps each to a builder with a fixed duration, and the
 * tweens go back to the caller. Turns and slides take the node's current rotation or anchors as
 * their base, so the node must be in its resting place when they are built.
 */
#include "grid/contents/shape_animations.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {
namespace {

constexpr float TURN_SECONDS = 1.5f;
constexpr float SCALE_SECONDS = 1;
constexpr float BLINK_SECONDS = 0.25f;
constexpr float SLIDE_SECONDS = 1.5f;

Tween endlessly(const Tween& tween)
{
    return tween.ease(Ease::Linear).loops(FOREVER);
}

Tween turnBy(Node& node, float degrees, float duration)
{
    // A full turn ends at the angle it began with, so the loop joins without a visible jump.
    // FULL_TURNS asks for the whole 360 degrees, not the shortest way there.
    return endlessly(tweenRotation(node, node.rotation() + degrees, duration, Turn::FULL_TURNS));
}

void addMaskForTheMovementAnimation(Node& node)
{
    node.setParent(node.parent()->addChild("maskContainer").setClip(Clip::RECTANGLE));
}

/// The anchors moved just past the parent's edge in this direction.
Anchors beyondEdge(const Anchors& anchors, Vec2 direction)
{
    const bool forwards = direction.x + direction.y > 0;
    // With x from 0.2 to 0.6, a step right shifts by 1 - 0.2 = 0.8, to 1.0 and 1.4, and a step
    // left by 0.6, to -0.4 and 0. Multiplying by the direction leaves the other axis alone.
    const Vec2 distance = forwards ? Vec2{1, 1} - anchors.min : anchors.max;
    return anchors.shifted(direction * distance);
}

Tween start(ANIMATION_TYPE animation, Node& node)
{
    using enum ANIMATION_TYPE;
    switch (animation) {
    case CLOCKWISE_360: return getClockwise360RotationSequence(node, TURN_SECONDS);
    case ANTICLOCKWISE_360: return getAntiClockwise360RotationSequence(node, TURN_SECONDS);
    case EXPANDING: return getExpandingAnimationSequence(node, SCALE_SECONDS);
    case CONTRACTING: return getContractingAnimationSequence(node, SCALE_SECONDS);
    case BLINKING: return getBlinkingAnimationSequence(node, BLINK_SECONDS, BLINK_SECONDS);
    case LEFT_TO_RIGHT_MOVEMENT: return getMovementAnimationSequence(node, {1, 0}, SLIDE_SECONDS);
    case RIGHT_TO_LEFT_MOVEMENT: return getMovementAnimationSequence(node, {-1, 0}, SLIDE_SECONDS);
    case TOP_TO_BOTTOM_MOVEMENT: return getMovementAnimationSequence(node, {0, -1}, SLIDE_SECONDS);
    case BOTTOM_TO_TOP_MOVEMENT: return getMovementAnimationSequence(node, {0, 1}, SLIDE_SECONDS);
    case NONE: break;
    }
    // NONE gives an empty tween, which getAnimationSequence tests for and leaves out.
    return {};
}

} // namespace

std::vector<Tween> getAnimationSequence(const ShapeInfo& shape, Node& node)
{
    std::vector<Tween> tweens;
    for (ANIMATION_TYPE animation : shape.shapeAnimations)
        if (const Tween tween = start(animation, node))
            tweens.push_back(tween);
    return tweens;
}

Tween getClockwise360RotationSequence(Node& node, float duration)
{
    return turnBy(node, -360, duration);
}

Tween getAntiClockwise360RotationSequence(Node& node, float duration)
{
    return turnBy(node, 360, duration);
}

Tween getExpandingAnimationSequence(Node& node, float duration)
{
    return endlessly(tweenScale(node.setScale(0), 1, duration));
}

Tween getContractingAnimationSequence(Node& node, float duration)
{
    return endlessly(tweenScale(node.setScale(1), 0, duration));
}

Tween getBlinkingAnimationSequence(Node& node, float showDuration, float hideDuration)
{
    // Each cycle ends with the node active again, so the next one starts with it shown.
    return makeSequence(node)
        .appendInterval(showDuration)
        .appendCallback([&node] { node.setActive(false); })
        .appendInterval(hideDuration)
        .appendCallback([&node] { node.setActive(true); })
        .loops(FOREVER);
}

Tween getMovementAnimationSequence(Node& node, Vec2 direction, float duration)
{
    addMaskForTheMovementAnimation(node);
    // Both ends of the slide are measured from the resting anchors, so these are read before the
    // node is moved to its starting edge.
    const Anchors home = node.anchors();
    node.setAnchors(beyondEdge(home, -direction));
    return endlessly(tweenAnchors(node, beyondEdge(home, direction), duration));
}

} // namespace bristlow
