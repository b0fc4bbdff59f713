// Pops the menu icons in one after the other, then keeps the gear turning and the rocket bobbing.
#pragma once

#include "engine/scene/node.h"
#include "screens/opening/looping_decoration.h"

namespace bristlow {

class BoostIconLaunchingAnimation;

class StartScreenIconContainerAnimation : public LoopingDecoration {
public:
    /// In the order they pop in.
    std::vector<Handle<Node>> iconContainers;
    Handle<Node> settingsIcon;
    Handle<BoostIconLaunchingAnimation> boostIconLaunchAnimation;

    Sequence runAnimationSequence(float duration);
    /// One turn takes `duration`.
    void runSettingsIconRotationAnimation(float duration);

private:
    void onStart() override;
};

} // namespace bristlow
