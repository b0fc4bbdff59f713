// The tutorial's scene: the game's own stage, with a way out, a hint, help texts and a closing summary.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

/// Its quit button is named "skip".
Node& buildTutorialScene(Node& parent);

/// The scene and its dialogues.
void registerTutorialSceneTemplates();

} // namespace bristlow
