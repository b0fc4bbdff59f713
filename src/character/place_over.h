// For a screen that borrows Mr. Bristlow: its container starts out where he stood, so that he does not jump.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

/// Anchors the node so that it covers what the target covers on screen.
inline void placeOver(Node& node, const Node& target)
{
    const Rect frame = node.parent()->screenRect();
    const Rect place = target.screenRect();
    const Vec2 perUnit{1 / frame.size().x, 1 / frame.size().y};
    node.setAnchors({(place.min - frame.min) * perUnit, (place.max - frame.min) * perUnit});
}

} // namespace bristlow
