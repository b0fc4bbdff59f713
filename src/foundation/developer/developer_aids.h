// Components to drop into a scene while working on the game. None is in the game's own scene.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class ClearPrefs : public Component {
public:
    /// Encrypted and plain entries alike.
    // Kept by design: nothing in the game calls it.
    static void deleteAllPrefs();
};

/// Every 201 frames, logs the textures that the scene shows and what they take.
class TextureMemoryUsage : public Component {
    void onUpdate() override;

    int counter_ = 0;
};

} // namespace bristlow
