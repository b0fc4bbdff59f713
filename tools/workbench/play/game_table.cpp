/*
 * Plays the game from outside: it opens a game scene, steps the simulation until banners and
 * dialogs are dealt with, and reads the live grid to find lines, which it plays as drags. The
 * usual order is openGame, start, then swipe or clearGrids, with goHome as the way back. The
 * running scene is looked up again for each query, so the answers follow a game that has been
 * replaced.
 */
#include "workbench/play/game_table.h"

#include "app/start_up.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/view/grid_info.h"
#include "rules/core/operator_combination.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/api/running_game.h"
#include "session/flow/game_scene_references.h"
#include "session/input/touch_input.h"

#include <fmt/format.h>

namespace bristlow {
namespace {

/// Null outside a game.
const GameSceneReferences* runningScene()
{
    return dynamic_cast<const GameSceneReferences*>(IRunningGame::current.get());
}

} // namespace

void GameTable::openGame(GAME_MODE mode, std::string worldId)
{
    // The root scene is built only while there is no handler; later games reuse it.
    if (!ScreenChangeHandler::screenChangeHandler) {
        instantiate(buildRootScene, sceneRoot());
        simulation_.step();
    }
    if (worldId.empty())
        worldId = mode == GAME_MODE::STORY_MODE ? MARATHON_WORLD_ID : BASIC_WORLD_ID;
    mode_ = mode;
    // Kept after the default is filled in, so reopenGame names the actual world.
    worldId_ = worldId;
    Settings::currentGameMode = mode;
    WorldsManager& worlds = *WorldsManager::currentWorldsManager;
    worlds.resetWorldsManager(mode);
    if (!worlds.getWorldForId(worldId))
        throw std::invalid_argument("This mode has no world named " + worldId);
    worlds.resetForGame(mode, worldId);
    ScreenChangeHandler& screens = *ScreenChangeHandler::screenChangeHandler;
    screens.continueToMainGameScene(screens.baseScreen);
}

void GameTable::goHome()
{
    constexpr int ATTEMPTS = 120;
    constexpr float SETTLING_SECONDS = 0.6;
    constexpr std::array WAYS_OUT{"remind",   "no",       "ok",   "close", "skip",
                                  "noThanks", "continue", "quit", "home",  "pause"};
    // At most 120 rounds of 0.6 seconds, or 72 simulated seconds.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        simulation_.run(SETTLING_SECONDS);
        // A play button in reach is not enough: the running game must be gone as well.
        if (simulation_.reachable("play") && !IRunningGame::current)
            return;
        // The search stops at the first button it can tap, so a round makes one tap at most, and
        // answers to dialogs come before pause. Back is pressed only in rounds 7, 15, 23 and so
        // on, and only if nothing could be tapped.
        if (std::ranges::none_of(WAYS_OUT, [this](const char* button) { return tapIfReachable(button); }) &&
            attempt % 8 == 7)
            simulation_.pressBack();
    }
    throw std::runtime_error(
        fmt::format("The opening screen cannot be reached from: {}", fmt::join(simulation_.visibleTexts(), " | ")));
}

void GameTable::start()
{
    // A booster's head start can beat a best before any grid, and a world can be announced then too.
    constexpr int MOST_INTERLUDES = 4;
    simulation_.runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_READY_TO_START); });
    simulation_.tap("start");
    for (int interlude = 0; interlude < MOST_INTERLUDES; ++interlude) {
        simulation_.runUntil([this] { return isGridWaiting() || simulation_.reachable("continue"); });
        // Without this button, either a grid is waiting or the wait gave up; awaitGrid below tells
        // the two apart and throws for the second.
        if (!tapIfReachable("continue"))
            break;
    }
    awaitGrid();
}

void GameTable::awaitGrid()
{
    if (!simulation_.runUntil([this] { return isGridWaiting(); }))
        throw std::runtime_error("No grid came");
}

bool GameTable::isGameUnderWay() const
{
    return IRunningGame::isInState(GAME_STATE::GAME_IN_PROGRESS);
}

bool GameTable::isGridWaiting() const
{
    const GameSceneReferences* game = runningScene();
    // Swipe detection being on is what counts as a waiting grid.
    return game && game->touchInput->allowSwipeGestureDetection;
}

const GridInfo& GameTable::grid() const
{
    const GameSceneReferences* game = runningScene();
    if (!game)
        throw std::logic_error("No game is running");
    return *game->currentGridInfo;
}

Swipe GameTable::rightAnswer() const
{
    return grid().operatorCombination->answer();
}

std::optional<Swipe> GameTable::wrongAnswer() const
{
    std::vector<Swipe> lines = possibleSwipes(grid().currentGridNumbers());
    // Asks accepts rather than comparing with answer(), since a grid may have more than one right
    // line.
    std::erase_if(lines, [this](const Swipe& line) { return grid().operatorCombination->accepts(line); });
    return lines.empty() ? std::nullopt : std::optional(Random::pick(lines));
}

void GameTable::swipe(const Swipe& line)
{
    const GridBlocks& all = grid().currentGridBlocks.value();
    const auto row = line.correctRowNum();
    const auto blocks = row ? all.row(*row) : all.column(line.correctColNum().value());
    Vec2 from = blocks.front()->node().screenRect().center();
    Vec2 to = blocks.back()->node().screenRect().center();
    // The blocks run from left to right or from top to bottom, so a RIGHT_TO_LEFT line has to
    // start at the last one.
    if (line.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT ||
        line.correctSwipeDirection() == SwipeDirection::DOWN_TO_UP)
        std::swap(from, to);
    simulation_.drag(from, to);
}

bool GameTable::tapIfReachable(const std::string& nodeName)
{
    const Node* node = simulation_.reachable(nodeName);
    if (node)
        simulation_.tap(*node);
    return node != nullptr;
}

void GameTable::clearGrids(int count)
{
    // A grid must be waiting on entry, and the last pass leaves the next one waiting, so calls can
    // follow each other.
    for (int i = 0; i < count; ++i) {
        swipe(rightAnswer());
        awaitGrid();
    }
}

} // namespace bristlow
