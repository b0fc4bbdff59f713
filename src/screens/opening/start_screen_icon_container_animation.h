// Pops the menu icons in one after the other, then keeps the gear turning and the rocket bobbing.
#pragma once

#include "engine/scene/node.h"
#include "screens/opening/looping_decoration.h"

namespace bristlow {

class BoostIconLaunchingAnimation;

class StartScreenIconContainerAnimation : public LoopingDecoration {
public:
    static constexpr float GEAR_TURN_SECONDS = 3;

    /// In the order they pop in.
    std::vector<Handle<Node>> iconContainers;
    Handle<Node> settingsIcon;
    Handle<BoostIconLaunchingAnimation> boostIconLaunchAnimation;

    Sequence runAnimationSequence(float duration);
    /// One turn takes `duration`.
    void runSettingsIconRotationAnimation(float duration);
    void prepareForHomeScreenReload() override { runSettingsIconRotationAnimation(GEAR_TURN_SECONDS); }

private:
    void onStart() override;
};

} // namespace bristlow
