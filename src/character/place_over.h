// For a screen that borrows Mr. Bristlow: its container covers where he stood, so that he stays there.
#pragma once

#include "engine/scene/node.h"
#include "kit/kit.h"

namespace bristlow {

/// Anchors the node so that it covers what the target covers on screen.
inline void placeOver(Node& node, const Node& target)
{
    const Rect frame = node.parent()->screenRect();
    const Rect place = target.screenRect();
    const Vec2 perUnit{1 / frame.size().x, 1 / frame.size().y};
    node.setAnchors({(place.min - frame.min) * perUnit, (place.max - frame.min) * perUnit});
}

/// A floor line under the container: his picture ends at his chest, which the game hides behind its rule band.
inline void addLedge(Node& place)
{
    constexpr float THICKNESS = 6;
    kit::panel(place, {0, 0, 1, 0}, palette::INK).node().setOffsets({0, -THICKNESS}, {0, 0});
}

} // namespace bristlow
