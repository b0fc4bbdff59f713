// A framed panel with a tile for each level of difficulty, and the player's aids beneath.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Label;
class PowerUpsCount;

class LevelSelectionScreen : public Component {
public:
    /// Easiest first.
    std::vector<Handle<Label>> difficultyTextGUIs;
    Handle<PowerUpsCount> powerUpsCount;

private:
    void onStart() override;
    void onEnable() override;
};

/// Drawn for about 640 x 520.
Node& buildLevelSelectionPanel(Node& parent);

} // namespace bristlow
