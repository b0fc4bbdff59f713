// The economy's pieces of the game screen and of the opening screen.
#include "app/start_up.h"
#include "economy/aids/aid_bar.h"
#include "economy/bonuses/bonuses.h"
#include "economy/displays/currency_count_container_animation.h"
#include "economy/displays/power_ups_count.h"
#include "economy/indicators/booster_animations.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "economy/wallet/in_game_currency_local.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/view/grid_area.h"
#include "kit/kit.h"
#include "session/api/running_game.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"
#include "workbench/play/game_table.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

// Puts the pieces on one backdrop without a running game. The bonuses come last because they are
// built from the aid bar and the statistics, and the aid bar in turn needs the grid area.
Node& buildSheet(Node& parent)
{
    Node& sheet = kit::backdrop(parent, "AidSheet").node();
    auto& statistics = sheet.add<CurrentGameStatistics>();
    buildDiamondPill(sheet, sheet);
    buildPowerUpsCount(sheet, kit::box(300, 28, 400, 64));
    buildBoosterNotificationBar(sheet, kit::box(0, 130, 720, 60));
    buildMultiplierIndicator(sheet, kit::box(20, 220, 76, 76), BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST);
    buildMultiplierIndicator(sheet, kit::box(624, 220, 76, 76), BOOSTER_TYPE::DIAMONDS_MULTIPLIER);
    buildMultiplierIndicator(sheet, kit::box(322, 220, 76, 76), BOOSTER_TYPE::TIME_ADD_BOOST);

    const GridArea grid = buildGridArea(sheet, kit::box(0, 570, 720, 570));
    const AidBar aids = buildAidBar(sheet, kit::box(0, 1140, 720, 140), grid, {}, statistics);
    Node& strip = sheet.addChild("Bonus icons", kit::box(20, 460, 680, 100));
    strip.add<HorizontalLayout>();
    for (const auto& bonus : buildBonuses(sheet, aids, sheet.add<InGameCurrencyLocal>(), statistics)) {
        Node& cell = strip.addChild("Bonus");
        // The icon takes the cell from 0.4 of its height on and the factor text ends at 0.38, so
        // the two do not touch.
        bonus->getBonusUIAsset(cell.addChild("Icon", {0, 0.4, 1, 1}));
        kit::label(cell, {.anchors = {0, 0, 1, 0.38}, .text = bonus->getBonusFactorText(), .size = 26});
    }
    return sheet;
}

void showAids(Simulation& simulation)
{
    // The diamond count stays away on the first launch.
    InGameCurrencyGlobal::addToCurrency(128, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    // The diamonds are added before the restart, so that the engine comes up as on a later launch.
    // The managers must then be started anew before the sheet is built.
    simulation.restartEngine();
    startManagers();
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);
    const Node& sheet = instantiate(buildSheet, sceneRoot());
    simulation.step();

    sheet.findComponent<CurrencyCountContainerAnimation>()->runCurrencyCountAnimation();
    sheet.findComponent<TimeFreezePowerUp>()->showInUseIndicator();
    // Started by hand, as no game is there to set them off.
    BoosterAnimations::runTopBoosterNotificationShowAnimation("Head start: 200 points", 1);
    // The badge for added time shows the text for 5, the other two that for a factor of 1.5.
    for (auto* badge : sheet.findComponents<MultiplierFactorBoostGUIIndicator>())
        badge->showMultiplierFactorGUIIndicator(badge->boosterType == BOOSTER_TYPE::TIME_ADD_BOOST
                                                    ? GameTimer::getTimeAddBoostText(5)
                                                    : BoosterAnimations::getMultiplerText(1.5f),
                                                true);
}

// Plays a real game up to the hint: the time aid is tapped first, then 11 grids are cleared, and
// the hint comes last so that it is on show when the scene is done.
void showHint(Simulation& simulation)
{
    GameTable table(simulation);
    table.openGame();
    table.start();
    simulation.tap("TIME_ADD");
    table.clearGrids(11);
    simulation.tap("TWO_HINT");
}

void showBoostedGame(Simulation& simulation)
{
    using enum BOOSTER_TYPE;
    // Each booster needs an upgrade that is still locked. It is unlocked before the current
    // upgrade is put to use, and all of this happens before the game opens, so that the game
    // starts with the boosts.
    for (const BOOSTER_TYPE type : {INITIAL_BONUS_SCORE_BOOST, SCORE_MULTIPLIER_BOOST, DIAMONDS_MULTIPLIER,
                                    TIME_ADD_BOOST, FREE_UNITS_OF_HINT_AID_PER_GAME_BOOST}) {
        BaseBooster& booster = *BoosterManager::getBoosterForType(type);
        booster.markUpgradeAsUnlocked(*booster.getNextUpgradeToBeUnlocked());
        booster.assignCurrentUpgradeInUse();
    }
    GameTable(simulation).openGame();
    // Stops as soon as the game is ready to start, and does not start it.
    simulation.runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_READY_TO_START); });
}

// Nothing refers to these by name: their constructors put the scenes into the catalogue when the
// program starts.
const SceneEntry AIDS{"aids", showAids};
const SceneEntry HINT{"game-hint", showHint};
const SceneEntry BOOSTED{"game-boosted", showBoostedGame};

} // namespace
} // namespace bristlow
