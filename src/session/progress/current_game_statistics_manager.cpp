/*
 * Passes the outcome of each answer, and the end of the game, to the running game's statistics.
 * The default manager books the time with each cleared grid, while the burst one only counts grids
 * and settles the time at the end from the single clock.
 */
#include "session/progress/current_game_statistics_manager.h"

#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"

#include <algorithm>

namespace bristlow {

CurrentGameStatistics& currentGameStatistics()
{
    return *CurrentGameStatisticsDelegatorManager::currentDelegatorManager->currentGameStatistics;
}

void DefaultCurrentGameStatisticsManager::onPlayerInputCorrectResult()
{
    const IGameTimerManager& timer = GameTimerDelegatorManager::manager();
    getCurrentGameStatistics().markTimedGridCleared(timer.getMaxTime(), timer.timeLeft());
}

void DefaultCurrentGameStatisticsManager::onPlayerInputIncorrectResult()
{
    getCurrentGameStatistics().gridFailedToClear();
}

void DefaultCurrentGameStatisticsManager::onGameOver()
{
    getCurrentGameStatistics().gameOver();
}

void BurstModeCurrentGameStatisticsManager::onPlayerInputCorrectResult()
{
    CurrentGameStatistics& game = getCurrentGameStatistics();
    game.setNumGridsCleared(game.numGridsCleared() + 1);
    game.gridClearedSuccessfully();
}

// Time used is the time given less what is left: 60 given and 12.5 left make 47.5, stored as both
// totals. More time left than given counts as 0. Call this once per game, since it overwrites the
// total it starts from.
void BurstModeCurrentGameStatisticsManager::onGameOver()
{
    DefaultCurrentGameStatisticsManager::onGameOver();
    CurrentGameStatistics& game = getCurrentGameStatistics();
    const auto given = static_cast<float>(game.totalTimeGivenToSolveTheGrids());
    const float used = std::max(given - GameTimerDelegatorManager::manager().timeLeft(), 0.f);
    game.setTotalTimeGivenToSolveTheGrids(used);
    game.setActualTimeTakenToClearTheGrids(used);
}

} // namespace bristlow
