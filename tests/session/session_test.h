// A game on the screen stack, played through the pointer.
#pragma once

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/time.h"
#include "grid/view/grid_info.h"
#include "rules/core/operator_combination.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/flow/game_manager_delegator.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"

namespace bristlow {

class SessionTest : public GameTest, public GameTable {
protected:
    using enum GAME_STATE;

    SessionTest() : GameTable(static_cast<Simulation&>(*this)) {}

    /// Up to the first grid, in a hurry. Any earlier game is dropped.
    void play(GAME_MODE mode = GAME_MODE::STORY_MODE, const std::string& worldId = {})
    {
        if (ScreenChangeHandler::screenChangeHandler) {
            ScreenChangeHandler::screenChangeHandler->showHomeFromGameOver(false);
            ScreenChangeHandler::screenChangeHandler->killCurrentRunningSequence();
        }
        openGame(mode, worldId);
        hurry([this] { start(); });
    }

    void hurry(const Action& stretch)
    {
        Time::setScale(10);
        stretch();
        Time::setScale(1);
    }

    /// The next lost grid is followed by an offer, which the wallet can pay for.
    static void promiseContinueOffer()
    {
        InGameCurrencyGlobal::addToCurrency(30, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
        // Any offer but a game's first is made whatever the pacing says.
        game().numTimesContinueGameOptionShownToPlayer = -1;
    }

    /// Plays on to a rule that takes only rows or only columns, and returns a swipe the other way.
    Swipe swipeAcrossTheRule()
    {
        while (rule().getOperatorCombinationType() == RuleKind::ROW_OR_COLUMN)
            hurry([this] { clearGrids(1); });
        return {rightAnswer().correctRowNum() ? SwipeDirection::UP_TO_DOWN : SwipeDirection::LEFT_TO_RIGHT, 0};
    }

    bool await(const char* button)
    {
        return runUntil([&] { return reachable(button) != nullptr; });
    }

    static GAME_STATE state() { return IRunningGame::current->getCurrentGameState(); }
    static CurrentGameStatistics& game() { return currentGameStatistics(); }
    static GameTimer& timer() { return *GameTimerDelegatorManager::currentDelegatorManager->timer; }
    static GameSceneReferences& scene() { return *GameManagerDelegatorManager::currentDelegatorManager; }
    static int gamesRecorded()
    {
        return StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed();
    }
    static bool explainsMistake() { return scene().errorDescriptionContainerGameObject->isActive(); }
    OperatorCombination& rule() const { return *grid().operatorCombination; }
    /// Empties when the blocks are replaced.
    Handle<GridBlock> firstBlock() const { return grid().blocks().front(); }
};

} // namespace bristlow
