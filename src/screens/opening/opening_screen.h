// The screen at the bottom of the stack.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

struct OpeningScreenParts {
    Node& root;
    /// Hidden while a game is on stage, like the static parts.
    Node& movingParts;
    Node& staticPartsParent;
    /// Stays in view over the world selection.
    Node& staticParts;
};

OpeningScreenParts buildOpeningScreen(Node& parent);

} // namespace bristlow
