// The shop: its menu, the page that sells aids, and the page about diamonds.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

/// Its buttons are "aids", "boosters", "video" and "diamond packs".
Node& buildStoreMenuScreen(Node& parent);
/// Its buttons are named like "buy TIME_FREEZE".
Node& buildAidStoreScreen(Node& parent);
Node& buildDiamondPacksScreen(Node& parent);

} // namespace bristlow
