// The world selection, the worlds' icons and the level panel.
#include "app/start_up.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "generation/worlds/world_catalogue.h"
#include "generation/worlds/worlds_manager.h"
#include "kit/kit.h"
#include "screens/frames/level_selection_screen.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/worlds/icons/abstract_base_world_icon.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

// Saves the start world before the root scene and the selection screen are built, so that the
// screen opens on it. The time at the end lets the screen arrive before a caller taps anything.
void openAt(Simulation& simulation, const std::string& worldId)
{
    WorldsManager::saveWorldSelectionScreenStartWorldId(worldId);
    instantiate(buildRootScene, sceneRoot());
    simulation.step();
    ScreenChangeHandler::screenChangeHandler->showWorldSelectionScreen();
    simulation.run(1.5f);
}

void showRandomWorld(Simulation& simulation)
{
    openAt(simulation, Random::pick(worldCatalogue()).id);
}

/// Every world is free, so the scene puts a price on one.
void showLockedWorld(Simulation& simulation)
{
    InGameCurrencyGlobal::addToCurrency(400, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    openAt(simulation, BASIC_WORLD_ID);
    // The price is set once the screen is open and before the tap that leads to the next world.
    // The scene relies on the circles world coming right after the basic one. Of the 400 added
    // above, 150 would be left after paying 250, so the world is locked but within reach.
    WorldsManager::currentWorldsManager->getWorldForId(CIRCLES_WORLD_ID)->setWorldUnlockCost(250);
    simulation.tap("nextWorld");
}

// Both strings are captured by value, because the references may point to temporaries that are
// gone when the set-up runs.
SceneSetUp explanationOf(const std::string& worldId, const std::string& helpButton)
{
    return [worldId, helpButton](Simulation& simulation) {
        openAt(simulation, worldId);
        simulation.tap(helpButton);
    };
}

// Shows the icons on their own, without the root scene, and starts each one's animation by hand.
void showIcons(Simulation& /*simulation*/)
{
    Node& sheet = kit::backdrop(sceneRoot(), "Icon Sheet", palette::SAND).node().addChild("Icons").setMargin(20);
    sheet.add<GridLayout>(GridOptions{.columns = 3, .spacing = {20, 10}});
    for (const WorldDefinition& world : worldCatalogue()) {
        Node& cell = sheet.addChild(world.id);
        // Icon and name meet at 0.16 of the cell's height without overlapping: the icon has the
        // larger share and the name the rest. Change both anchors together.
        runIconAnimationIn(instantiate(world.iconPrefabPath, cell.addChild("Icon", {0, 0.16, 1, 1})));
        kit::label(cell, {.anchors = {0, 0, 1, 0.16}, .key = world.nameKey, .size = 26});
    }
}

void showLevelPanel(Simulation& simulation)
{
    // The aids are only shown from the second launch and the second game on.
    simulation.restartEngine();
    // No root scene is built here, so the managers are started by hand, and before the loop, which
    // needs the statistics manager.
    startManagers();
    // The two games are empty: only their number matters, so each is ended and merged without any
    // world statistics.
    for (int played = 0; played < 2; ++played) {
        CurrentGameStatistics game;
        game.gameOver();
        StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
    }
    Node& sheet = kit::backdrop(sceneRoot(), "Level Sheet").node();
    instantiate(buildLevelSelectionPanel, sheet.addChild("Level Panel", kit::box(40, 380, 640, 520)));
}

// The entry's name is what selects a scene, while its set-up runs only when that scene is shown.
const SceneEntry SELECTION{"world-selection", [](Simulation& simulation) { openAt(simulation, MARATHON_WORLD_ID); }};
const SceneEntry ANY{"world-selection-random", showRandomWorld};
const SceneEntry LOCKED{"world-selection-locked", showLockedWorld};
const SceneEntry STORY{"explanation-story", explanationOf(MARATHON_WORLD_ID, "helpSTORY_MODE")};
const SceneEntry BURST{"explanation-burst", explanationOf(BASIC_WORLD_ID, "helpBURST_MODE")};
const SceneEntry ENDLESS{"explanation-infinity", explanationOf(BASIC_WORLD_ID, "helpINFINITY_MODE")};
const SceneEntry ICONS{"world-icons", showIcons};
const SceneEntry LEVELS{"level-panel", showLevelPanel};

} // namespace
} // namespace bristlow
