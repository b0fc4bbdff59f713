// What the components of Mr. Bristlow's rig share. Each of their moves is a new sequence, which plays by itself
// unless the caller puts it into one of its own.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

#include <initializer_list>

namespace bristlow {

class RigPart : public Component {
public:
    bool isInitialized() const { return hasStarted(); }

protected:
    Sequence together(std::initializer_list<Tween> steps) const;
    Sequence inTurn(std::initializer_list<Tween> steps) const;

    /// Called on creation and again at the start, so that a move asked for in between finds its way home too.
    virtual void recordRestPose() {}
    void onCreate() override { recordRestPose(); }
    void onStart() override { recordRestPose(); }
};

inline constexpr Vec2 PARENT_CENTER{0.5, 0.5};

/// Anchors of the same size, centred on a point that is kept within the parent.
Anchors centeredOn(const Anchors& anchors, Vec2 center);

} // namespace bristlow
