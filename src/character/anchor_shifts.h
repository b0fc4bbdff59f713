// Moves a node by fractions of its parent: how the entry animations park their pieces and bring them back.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace bristlow {

inline void shiftAnchors(Node& node, Vec2 by)
{
    node.setAnchors(node.anchors().shifted(by));
}

/// From where the node is now.
inline Tween tweenAnchorsBy(Node& node, Vec2 by, float seconds)
{
    return tweenAnchors(node, node.anchors().shifted(by), seconds);
}

} // namespace bristlow
