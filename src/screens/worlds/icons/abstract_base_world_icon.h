// A world's icon plays a loop that hints at its rules. It stands still until told to run, and stops with its node.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class AbstractBaseWorldIcon : public Component {
public:
    explicit AbstractBaseWorldIcon(float defaultDuration) : defaultDuration_(defaultDuration) {}

    /// Call it once.
    void runIconAnimation() { runIconAnimation(defaultDuration_); }
    virtual void runIconAnimation(float duration) = 0;

private:
    float defaultDuration_;
};

/// Runs the outermost icon on or below the node, if there is one.
inline void runIconAnimationIn(const Node& node)
{
    if (auto* icon = node.findComponent<AbstractBaseWorldIcon>(Search::INCLUDE_INACTIVE))
        icon->runIconAnimation();
}

} // namespace bristlow
