// What the game is, which version this is, and whose typefaces it is set in.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

Node& buildAboutScreen(Node& parent);

} // namespace bristlow
