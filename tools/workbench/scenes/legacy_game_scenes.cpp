// The two older games, ready to be played.
#include "app/start_up.h"
#include "economy/upgrades/booster_manager.h"
#include "generation/worlds/world_ids.h"
#include "legacy/game/game_scenes.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

void play(const Template& scene)
{
    instantiate(buildRootScene, sceneRoot());
    legacy::playOlderGame(scene, BASIC_WORLD_ID);
}

void playEarlyGame(Simulation& /*simulation*/)
{
    // Its grids have no time but the booster's.
    BaseBooster& booster = *BoosterManager::getBoosterForType(BOOSTER_TYPE::TIME_ADD_BOOST);
    booster.markUpgradeAsUnlocked(booster.availableUpgrades().back());
    booster.assignCurrentUpgradeInUse();
    play(legacy::buildGameManagerOldScene);
}

const SceneEntry GAME{"legacy-game", [](Simulation&) { play(legacy::buildGameManagerScene); }};
const SceneEntry EARLY_GAME{"legacy-game-early", playEarlyGame};

} // namespace
} // namespace bristlow
