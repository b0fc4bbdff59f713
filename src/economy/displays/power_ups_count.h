// How many units of each aid the player owns. A newcomer, who has hardly met the aids, is not shown it.
#pragma once

#include "economy/api/powerup_type.h"
#include "engine/scene/node.h"

#include <map>

namespace bristlow {

class Label;

class PowerUpsCount : public Component {
public:
    std::map<POWERUP_TYPE, Handle<Label>> countTextGUIs;
    Handle<Node> powerUpsCountContainer;

    void refreshPowerUpCounts() const;

private:
    void onStart() override { refreshPowerUpCounts(); }
};

/// A dark pill drawn for about 400 x 64.
PowerUpsCount& buildPowerUpsCount(Node& parent, const Anchors& anchors);

} // namespace bristlow
