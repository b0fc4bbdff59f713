// A marathon game for a screen to interrupt.
#pragma once

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "generation/worlds/worlds_manager.h"
#include "support/fixtures.h"
#include "workbench/staged_game.h"

namespace bristlow {

// Puts a staged marathon game under the scene root before a test begins; newGame destroys the
// current one and stages another in its place.
class StagedGameTest : public GameTest, protected PrefabPaths {
protected:
    StagedGameTest() { newGame(); }

    void newGame()
    {
        // Empty on the first call, which comes from the constructor.
        if (game)
            game->node().destroy();
        WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);
        game = instantiate(buildStagedGame, sceneRoot()).get<StagedGame>();
        step();
    }

    // Holds only while the character is a direct child of the container.
    bool isBristlowInTheGame() const { return game->bristlowCharacter().parent() == game->characterContainer.get(); }

    Handle<StagedGame> game;
};

} // namespace bristlow
