/*
 * Builds the tweens that animate nodes, graphics and labels. Simple properties go through
 * tweenProperty, which pairs a getter with a setter. Rotation, shakes and typed text give
 * makeTween a function that reads the starting state and returns the step to be called with the
 * progress. These functions hold references to the target, so it has to exist whenever they run.
 */
#include "engine/tween/node_tweens.h"

#include "engine/core/random.h"
#include "engine/text/label.h"

#include <algorithm>

namespace bristlow {
namespace {

template <class Target, class Getter, class Setter, class Value>
Tween tweenProperty(Target& target, Getter get, Setter set, Value to, float seconds)
{
    return tweenValue(
        target, [&target, get] { return Value(std::invoke(get, target)); },
        [&target, set](const Value& value) { std::invoke(set, target, value); }, to, seconds);
}

/// The turning points of a shake, within the unit circle, from rest to rest.
std::vector<Vec2> shakePath(float seconds, const Shake& shake)
{
    // Two swings are the least that leave room for a turning point. Vibrato 10 over 0.5 seconds
    // gives 5 swings and 6 points: the first and last stay at rest, and fading gives the four
    // between a reach of 1, 0.8, 0.6 and 0.4.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec2> path(static_cast<std::size_t>(swings) + 1);
    float angle = Random::rangeFloat(0, 360);
    for (int swing = 1; swing < swings; ++swing) {
        const float reach = shake.fadeOut ? 1 - static_cast<float>(swing - 1) / static_cast<float>(swings) : 1;
        path[swing] = directionOf(angle) * reach;
        angle += 180 + Random::rangeFloat(-shake.randomness, shake.randomness);
    }
    return path;
}

Vec2 pointAlong(const std::vector<Vec2>& path, float progress)
{
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(path.size() - 1);
    // Needs at least two points. At progress 1 the place is the last point, so the index is held
    // one lower and the mix goes all the way. Six points at 0.5 give place 2.5, halfway from point
    // 2 to point 3.
    const auto index = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return mix(path[index], path[index + 1], place - static_cast<float>(index));
}

} // namespace

Tween tweenAnchors(Node& node, const Anchors& to, float seconds)
{
    return tweenProperty(node, &Node::anchors, &Node::setAnchors, to, seconds);
}

Tween tweenAnchorMin(Node& node, Vec2 to, float seconds)
{
    return tweenProperty(
        node, [](Node& self) { return self.anchors().min; }, &Node::setAnchorMin, to, seconds);
}

Tween tweenPosition(Node& node, Vec2 to, float seconds)
{
    return tweenProperty(node, &Node::position, &Node::setPosition, to, seconds);
}

Tween tweenScale(Node& node, Vec2 to, float seconds)
{
    const auto set = [](Node& self, Vec2 scale) { self.setScale(scale); };
    return tweenProperty(node, &Node::scale, set, to, seconds);
}

Tween tweenScale(Node& node, float to, float seconds)
{
    return tweenScale(node, Vec2{to, to}, seconds);
}

Tween tweenScaleX(Node& node, float to, float seconds)
{
    const auto get = [](Node& self) { return self.scale().x; };
    // Reads the other axis anew at each step, so tweens of x and y can run side by side.
    const auto set = [](Node& self, float x) { self.setScale({x, self.scale().y}); };
    return tweenProperty(node, get, set, to, seconds);
}

Tween tweenScaleY(Node& node, float to, float seconds)
{
    const auto get = [](Node& self) { return self.scale().y; };
    const auto set = [](Node& self, float y) { self.setScale({self.scale().x, y}); };
    return tweenProperty(node, get, set, to, seconds);
}

Tween tweenOpacity(Node& node, float to, float seconds)
{
    return tweenProperty(node, &Node::opacity, &Node::setOpacity, to, seconds);
}

Tween tweenRotation(Node& node, float toDegrees, float seconds, Turn turn)
{
    return makeTween(node, seconds, [&node, toDegrees, turn]() -> TweenStep {
        // Starts from an equal angle at most half a turn from the goal: from 350 to 10 degrees,
        // the remainder of -340 is 20, so the node turns from -10 to 10. With full turns it goes
        // back through 340 degrees instead.
        const float from =
            turn == Turn::FULL_TURNS ? node.rotation() : toDegrees - std::remainder(toDegrees - node.rotation(), 360.f);
        return [&node, from, toDegrees](float progress) { node.setRotation(mix(from, toDegrees, progress)); };
    });
}

Tween shakeRotation(Node& node, float seconds, float degrees, Shake shake)
{
    // The random path is drawn when the tween is made, but the rest angle is read when this
    // function runs. Only the path's x is used.
    return makeTween(node, seconds, [&node, degrees, path = shakePath(seconds, shake)]() -> TweenStep {
        return [&node, degrees, path, rest = node.rotation()](float progress) {
            node.setRotation(rest + degrees * pointAlong(path, progress).x);
        };
    });
}

Tween shakePosition(Node& node, float seconds, Vec2 strength, Shake shake)
{
    return makeTween(node, seconds, [&node, strength, path = shakePath(seconds, shake)]() -> TweenStep {
        return [&node, strength, path, rest = node.position()](float progress) {
            // Strength scales each axis by itself, so {10, 0} shakes sideways only.
            node.setPosition(rest + strength * pointAlong(path, progress));
        };
    });
}

Tween tweenColor(Graphic& graphic, Color to, float seconds)
{
    return tweenProperty(graphic, &Graphic::color, &Graphic::setColor, to, seconds);
}

Tween tweenAlpha(Graphic& graphic, float to, float seconds)
{
    return tweenProperty(graphic, &Graphic::alpha, &Graphic::setAlpha, to, seconds);
}

Tween tweenText(Label& label, std::string text, float seconds)
{
    return makeTween(label, seconds, [&label, text = std::move(text)]() -> TweenStep {
        // The text has to be set before any count, because a change of text clears the count.
        label.setText(text);
        return [&label](float progress) {
            // Tags do not count: 8 shown characters at 0.25 give 2. At the end the limit is
            // removed rather than set to 8, so the picture's cache key is that of a text shown
            // whole.
            const int typed = static_cast<int>(std::lround(progress * static_cast<float>(label.characterCount())));
            label.setVisibleCharacters(progress < 1 ? std::optional(typed) : std::nullopt);
        };
    });
}

} // namespace bristlow
