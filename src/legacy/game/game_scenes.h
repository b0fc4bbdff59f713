// The game's scenery, run by one of the older game managers in place of the delegators.
#pragma once

#include "engine/scene/templates.h"

#include <string>

namespace bristlow::legacy {

Node& buildGameManagerScene(Node& parent);
Node& buildGameManagerOldScene(Node& parent);

/// Makes one of the two the game scene, for Play and Restart too, and slides a story in. The screen stack must exist.
void playOlderGame(const Template& scene, const std::string& worldId);

} // namespace bristlow::legacy
