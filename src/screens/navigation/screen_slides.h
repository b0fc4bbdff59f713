// The ways in which a full-screen view comes and goes. Each plays at once; an empty handle's half is skipped.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

namespace ScreenPlace {
inline constexpr Anchors ON_STAGE{0, 0, 1, 1};
inline constexpr Anchors LEFT{-1, 0, 0, 1};
inline constexpr Anchors RIGHT{1, 0, 2, 1};
inline constexpr Anchors ABOVE{0, 1, 1, 2};
inline constexpr Anchors BELOW{0, -1, 1, 0};
} // namespace ScreenPlace

inline constexpr float SCREEN_SLIDE_SECONDS = 0.5f;
inline constexpr Ease screenMoveAnimationEasing = Ease::OutCirc;

/// The previous screen leaves to the left as the new one enters from the right.
Sequence getScreenMoveForwardAnimation(const Handle<Node>& previous, const Handle<Node>& next, float duration);
/// The current screen leaves to the right as the previous one returns from the left.
Sequence getScreenMoveReverseAnimation(const Handle<Node>& previous, const Handle<Node>& current, float duration);

/// For a screen on its way out: it takes no more taps and no longer answers the back key.
void sealScreen(Node& screen);

} // namespace bristlow
