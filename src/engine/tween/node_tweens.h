// The everyday tweens of nodes, graphics and labels. Each is owned by its target.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class Label;

Tween tweenAnchors(Node& node, const Anchors& to, float seconds);
Tween tweenAnchorMin(Node& node, Vec2 to, float seconds);
Tween tweenPosition(Node& node, Vec2 to, float seconds);
Tween tweenScale(Node& node, Vec2 to, float seconds);
Tween tweenScale(Node& node, float to, float seconds);
Tween tweenScaleX(Node& node, float to, float seconds);
Tween tweenScaleY(Node& node, float to, float seconds);
Tween tweenOpacity(Node& node, float to, float seconds);

enum class Turn { SHORTEST_WAY, FULL_TURNS };
Tween tweenRotation(Node& node, float toDegrees, float seconds, Turn turn = Turn::SHORTEST_WAY);

struct Shake {
    /// Swings a second.
    int vibrato = 10;
    /// Degrees by which a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};
// A shake ends where it began.
Tween shakeRotation(Node& node, float seconds, float degrees, Shake shake = {});
Tween shakePosition(Node& node, float seconds, Vec2 strength, Shake shake = {});

Tween tweenColor(Graphic& graphic, Color to, float seconds);
/// Tweens the graphic's alpha multiplier and leaves its colours alone.
Tween tweenAlpha(Graphic& graphic, float to, float seconds);
/// Types the rich text into the label, character by character.
Tween tweenText(Label& label, std::string text, float seconds);

} // namespace bristlow
