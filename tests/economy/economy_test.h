// A running game's statistics and diamonds beside the long-lived managers.
#pragma once

#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/scene/templates.h"
#include "generation/worlds/worlds_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/scripted_services.h"

namespace bristlow {

// Base for tests that need a game in progress. The managers are reached through their static
// pointers, while the handles below belong to the game started last.
class EconomyTest : public GameTest {
protected:
    using Source = CURRENCY_EARN_AND_USE_SOURCES;

    static int balance() { return InGameCurrencyGlobal::currentCurrencyCount(); }
    static void earn(int count) { InGameCurrencyGlobal::addToCurrency(count, Source::EARN_IN_GAME); }
    static BaseBooster& booster(BOOSTER_TYPE type) { return *BoosterManager::getBoosterForType(type); }
    static StatisticsManager& statistics() { return *StatisticsManager::currentStatisticsManager; }

    void startGame(int gridsCleared = 0, double secondsPlayed = 0)
    {
        WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);
        Node& scene = instantiate(buildGameDiamondCounter, sceneRoot());
        game = scene.add<CurrentGameStatistics>();
        diamonds = scene.get<InGameCurrencyLocal>();
        // Linked before the first step, so that the diamonds have their statistics when the frame
        // runs.
        diamonds->currentGameStatistics = game;
        step();
        // Set after that step, so nothing the first frame does can overwrite the values.
        game->setNumGridsCleared(gridsCleared);
        game->setTotalTimePlayed(secondsPlayed);
    }

    void endGame()
    {
        // Both components close first, then the statistics are merged, and only then is the node
        // destroyed, since the merge still reads from it.
        game->gameOver();
        diamonds->gameOver();
        statistics().mergeAndSaveCurrentGameStatistics(*game);
        game->node().destroy();
        step();
    }

    // Filled by startGame(). Both components sit on one node, so endGame() takes them away
    // together, and neither may be used until the next start.
    Handle<CurrentGameStatistics> game;
    Handle<InGameCurrencyLocal> diamonds;
};

} // namespace bristlow
