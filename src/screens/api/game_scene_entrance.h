// What the screen stack asks of a game scene, or of the tutorial's, once it is on stage.
#pragma once

#include "engine/tween/tween.h"

namespace bristlow {

class IGameSceneEntrance {
public:
    virtual ~IGameSceneEntrance() = default;

    /// The next transition completes this early.
    virtual Sequence runAppearAnimation(bool showObjectives) = 0;
    /// When the objectives have gone.
    virtual Sequence runStartButtonAnimation(float duration) = 0;
};

} // namespace bristlow
