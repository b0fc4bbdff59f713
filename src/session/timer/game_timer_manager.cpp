/*
 * Passes each turn of a game on to the timer held by the current delegator manager. The default
 * manager ends and refills the clock for every grid, while the burst manager fills it once, pauses
 * it between grids and moves it by a bonus or a penalty after each answer.
 */
#include "session/timer/game_timer_manager.h"

#include "economy/upgrades/booster_effects.h"
#include "session/progress/current_game_statistics_manager.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {

GameTimer& DefaultGameTimerManager::timer()
{
    return *GameTimerDelegatorManager::currentDelegatorManager->timer;
}

void DefaultGameTimerManager::onLayoutGrid(int timeAllowed)
{
    endTimer();
    timer().setMaxTime(timeAllowed);
    timer().setProgressValue(timeAllowed);
    // Comes last, as setting the progress value afterwards would overwrite the added seconds.
    addBoostTimeIfNeeded();
}

void DefaultGameTimerManager::addBoostTimeIfNeeded()
{
    if (const int seconds = BoosterEffects::getBoostTime(); seconds > 0) {
        timer().incrementTime(seconds);
        timer().setBoostTime(seconds);
    }
}

void DefaultGameTimerManager::showTimeAddBoostIndicatorIfNecessary()
{
    timer().showHideTimeAddBoostIndicator(BoosterEffects::getBoostTime(), true);
}

void BurstModeGameTimerManager::ManagerStart()
{
    timer().setMaxTime(BURST_MODE_TOTAL_TIME);
    timer().setProgressValue(BURST_MODE_TOTAL_TIME);
    timer().startTimer();
    // Started and paused at once, so that onGridReady can resume the same clock for every grid,
    // the first included.
    pauseTimer();
    currentGameStatistics().setTotalTimeGivenToSolveTheGrids(BURST_MODE_TOTAL_TIME);
}

void BurstModeGameTimerManager::onGridReady()
{
    timer().enableGridBlockShake();
    resumeTimer();
}

void BurstModeGameTimerManager::onPlayerInputCorrectResult()
{
    settle(BURST_MODE_CORRECT_ADD_TIME);
    CurrentGameStatistics& game = currentGameStatistics();
    // The statistics follow the bonus: one right answer makes 60 + 3 = 63. A wrong answer leaves
    // this total alone.
    game.setTotalTimeGivenToSolveTheGrids(game.totalTimeGivenToSolveTheGrids() + BURST_MODE_CORRECT_ADD_TIME);
}

void BurstModeGameTimerManager::settle(float seconds)
{
    // The clock then stands until onGridReady resumes it. A wrong answer passes -5 here.
    pauseTimer();
    timer().incrementTime(seconds);
    timer().killAllShakeSequences();
}

} // namespace bristlow
