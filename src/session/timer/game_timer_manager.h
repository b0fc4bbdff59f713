// What each turn of a game does to the timer: a fresh countdown for every grid, or one clock for a whole burst.
#pragma once

#include "session/delegators/delegator.h"
#include "session/timer/game_timer.h"

namespace bristlow {

class DefaultGameTimerManager : public IBaseManager {
public:
    virtual void onLayoutGrid(int timeAllowed);
    virtual void onGridReady() { timer().startTimer(); }
    void onReceivedPlayerInput() { pauseTimer(); }
    virtual void onPlayerInputCorrectResult() { endTimer(); }
    virtual void onPlayerInputIncorrectResult() { endTimer(); }
    void onGridWrongAnimationCompleteWithMultipleSwipeAidInProgress() { resumeTimer(); }
    void onGameOver() { endTimer(); }
    void onTimeUp() { endTimer(); }
    virtual void onShowPauseGameMenu() { endTimer(); }

    virtual void showTimeAddBoostIndicatorIfNecessary();
    void hideTimeAddBoostHelpTextIndicators() { timer().hideTimeAddBoostHelpTextIndicators(); }

    bool isTimerUpdating() const { return timer().isTimerUpdating(); }
    /// False only while the timer runs at zero.
    bool checkTimeLeft() const { return !isTimerUpdating() || timeLeft() > 0; }
    float getMaxTime() const { return timer().getMaxTime(); }
    float timeLeft() const { return timer().timeLeft(); }
    void endTimer() { timer().endTimer(); }
    void pauseTimer() { timer().pauseTimer(); }
    void resumeTimer() { timer().resumeTimer(); }

protected:
    static GameTimer& timer();

private:
    void addBoostTimeIfNeeded();
};

/// The clock only runs while a grid waits for its answer.
class BurstModeGameTimerManager final : public DefaultGameTimerManager {
public:
    static constexpr int BURST_MODE_TOTAL_TIME = 60;
    static constexpr int BURST_MODE_CORRECT_ADD_TIME = 3;
    static constexpr int BURST_MODE_INCORRECT_SUBTRACT_TIME = 5;

    void ManagerStart() override;
    void onLayoutGrid(int /*timeAllowed*/) override {}
    void onGridReady() override;
    void onPlayerInputCorrectResult() override;
    void onPlayerInputIncorrectResult() override { settle(-BURST_MODE_INCORRECT_SUBTRACT_TIME); }
    void onShowPauseGameMenu() override { pauseTimer(); }
    void showTimeAddBoostIndicatorIfNecessary() override { hideTimeAddBoostHelpTextIndicators(); }

private:
    void settle(float seconds);
};

class GameTimerDelegatorManager
    : public BaseDelegatorManager<GameTimerDelegatorManager, IGameTimerManager, &IManagerFactory::getGameTimerManager> {
public:
    Handle<GameTimer> timer;
};

} // namespace bristlow
