// The game scene at its different moments, each reached by playing.
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/input/key.h"
#include "grid/view/grid_info.h"
#include "rules/core/operator_combination.h"
#include "session/api/running_game.h"
#include "workbench/play/game_table.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

// Opens, starts and then clears grids, in that order; with 0 it stops right after the start. The
// table comes back so that a scene can play on from there, and scenes that want just the picture
// drop it.
GameTable playing(Simulation& simulation, int gridsCleared, GAME_MODE mode = GAME_MODE::STORY_MODE)
{
    GameTable table(simulation);
    table.openGame(mode);
    table.start();
    table.clearGrids(gridsCleared);
    return table;
}

/// Plays on to a rule that takes only rows or only columns, and swipes the other way.
void swipeAcrossTheRule(GameTable table)
{
    // While a rule accepts rows and columns alike, a swipe along either could be right, so such
    // grids are solved and passed over.
    while (table.grid().operatorCombination->getOperatorCombinationType() == RuleKind::ROW_OR_COLUMN)
        table.clearGrids(1);
    // Under a one-way rule, the right answer having a row means that rows are taken. Swiping
    // column 0 is then wrong whatever the numbers are, and row 0 is wrong in the opposite case.
    const bool takesRows = table.rightAnswer().correctRowNum().has_value();
    table.swipe({takesRows ? SwipeDirection::UP_TO_DOWN : SwipeDirection::LEFT_TO_RIGHT, 0});
}

// Opens the game but never calls start(), so it stays at the banner once the state is reached.
void awaitStartBanner(Simulation& simulation)
{
    GameTable(simulation).openGame();
    simulation.runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_READY_TO_START); });
}

void startWithBoosters(Simulation& simulation)
{
    using enum BOOSTER_TYPE;
    // The currency and the four upgrades come before the game is opened, so they are in place when
    // it starts.
    InGameCurrencyGlobal::addToCurrency(100000, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
    for (const auto type : {INITIAL_BONUS_SCORE_BOOST, SCORE_MULTIPLIER_BOOST, DIAMONDS_MULTIPLIER, TIME_ADD_BOOST})
        BoosterManager::getBoosterForType(type)->unlockNextUpgrade(false);
    awaitStartBanner(simulation);
}

const SceneEntry READY{"game-ready", awaitStartBanner};

const SceneEntry BOOSTERS{"game-boosters", startWithBoosters};

const SceneEntry GAME{"game", [](Simulation& simulation) { playing(simulation, 11); }};

/// Row 1 of the grid of the "game" scene, chosen to be swiped from the right.
const SceneEntry KEYBOARD{"game-keyboard", [](Simulation& simulation) {
                              playing(simulation, 12);
                              for (const Key key : {Key::DOWN, Key::DOWN, Key::LEFT})
                                  simulation.press(key);
                          }};

const SceneEntry PAUSE{"pause", [](Simulation& simulation) { playing(simulation, 0).tapIfReachable("pause"); }};

const SceneEntry MILESTONE{"game-milestone", [](Simulation& simulation) {
                               // Four grids are cleared as usual, then the fifth is answered by a
                               // bare swipe, so the scene is left at the moment of the answer.
                               GameTable table = playing(simulation, 4);
                               table.swipe(table.rightAnswer());
                           }};

const SceneEntry MISTAKE{"game-mistake", [](Simulation& simulation) { swipeAcrossTheRule(playing(simulation, 0)); }};

// Differs from the scene above in the game mode alone.
const SceneEntry BURST_MISTAKE{"game-burst-mistake", [](Simulation& simulation) {
                                   swipeAcrossTheRule(playing(simulation, 0, GAME_MODE::BURST_MODE));
                               }};

} // namespace
} // namespace bristlow
