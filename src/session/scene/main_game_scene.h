// The scene of a game, in whatever mode and world are set when it is built.
#pragma once

#include "session/flow/game_scene_references.h"
#include "session/scene/game_stage.h"

namespace bristlow {

class MultiplierFactorBoostGUIIndicator;

/// The stage with all that a game adds to it, ready for a loop to run it.
struct GameScenery {
    GameStage stage;
    GameSceneReferences references;
    Label& score;
    Label& round;
    /// The round with its caption.
    Node& roundContainer;
    MultiplierFactorBoostGUIIndicator& scoreBadge;
    MultiplierFactorBoostGUIIndicator& diamondBadge;
    /// A horizontal layout.
    Node& lives;
};

/// Call it inside a template.
GameScenery buildGameScenery(Node& parent);
/// The scenery with the ten delegators. Its MainGameSceneAnimation waits to be asked for the entry.
Node& buildMainGameScene(Node& parent);
void registerGameSceneTemplates();

} // namespace bristlow
