// The way to the running game's statistics, and what a swipe and the game's end add to them.
#pragma once

#include "session/delegators/delegator.h"

namespace bristlow {

class CurrentGameStatistics;

/// Throws std::logic_error outside a game.
CurrentGameStatistics& currentGameStatistics();

class DefaultCurrentGameStatisticsManager : public IBaseManager {
public:
    CurrentGameStatistics& getCurrentGameStatistics() const { return currentGameStatistics(); }
    virtual void onPlayerInputCorrectResult();
    void onPlayerInputIncorrectResult();
    virtual void onGameOver();
};

/// Time is accounted once, at the end: a burst has one clock.
class BurstModeCurrentGameStatisticsManager final : public DefaultCurrentGameStatisticsManager {
public:
    void onPlayerInputCorrectResult() override;
    void onGameOver() override;
};

class CurrentGameStatisticsDelegatorManager
    : public BaseDelegatorManager<CurrentGameStatisticsDelegatorManager, ICurrentGameStatisticsManager,
                                  &IManagerFactory::getCurrentGameStatisticsManager> {
public:
    Handle<CurrentGameStatistics> currentGameStatistics;
};

} // namespace bristlow
