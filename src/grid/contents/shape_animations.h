// The endless animations that a shape can carry. Each tween is running, and owned by the node it moves.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "grid/model/shape_info.h"

namespace bristlow {

/// One tween for each of the shape's animations. A movement puts a clipping node between `node` and its parent.
std::vector<Tween> getAnimationSequence(const ShapeInfo& shape, Node& node);

Tween getClockwise360RotationSequence(Node& node, float duration);
Tween getAntiClockwise360RotationSequence(Node& node, float duration);
Tween getExpandingAnimationSequence(Node& node, float duration);
Tween getContractingAnimationSequence(Node& node, float duration);
Tween getBlinkingAnimationSequence(Node& node, float showDuration, float hideDuration);
/// From just outside one edge of the parent to just outside the opposite one. `direction` is a unit step on one axis.
Tween getMovementAnimationSequence(Node& node, Vec2 direction, float duration);

} // namespace bristlow
