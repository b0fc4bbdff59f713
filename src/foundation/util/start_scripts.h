// Components that do one thing to their node when it starts.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

/// Collapses the node, so that an animation can grow it from nothing.
class InitialNoScaleScript : public Component {
    void onStart() override { node().setScale(0); }
};

class DeactivateSelfAtStartScript : public Component {
    void onStart() override { node().setActive(false); }
};

} // namespace bristlow
