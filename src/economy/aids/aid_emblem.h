// How an aid looks, wherever it appears.
#pragma once

#include "economy/api/powerup_type.h"
#include "engine/scene/node.h"

namespace bristlow {

/// A name for kit::icon.
std::string aidIconName(POWERUP_TYPE type);
/// The icon on its disc, as large as fits.
Node& buildAidEmblem(Node& parent, const Anchors& anchors, POWERUP_TYPE type);

} // namespace bristlow
