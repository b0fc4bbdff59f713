// Between two grids, celebrates a score that has beaten the player's best or a leaderboard's. Each once a game.
#pragma once

#include "session/delegators/delegator.h"

#include <functional>

namespace bristlow {

class HighScoreScreenAnimation;
class Player;

class DefaultHighScoreManager : public IBaseManager {
public:
    /// At most one screen. True if it now shows.
    bool showHighScoreScreenIfNeeded();
    // Kept by design: nothing in the game calls it.
    bool shouldFacebookScoreboardBeShownAtGameOver() const { return false; }
    void onHighScoreScreenClose();

protected:
    /// The friend whom the player has just overtaken. No mode competes with friends.
    virtual std::shared_ptr<Player> isFacebookScoreBettered() const { return nullptr; }

    /// Those already celebrated.
    std::vector<std::string> facebookFriendIdsHighScoreBettered_;

private:
    bool showFriendScreenIfNeeded();
    bool showLeaderboardScreenIfNeeded();
    void showScreen(const std::function<void(HighScoreScreenAnimation&)>& setUp);

    Handle<Node> highScoreScreen_;
    bool isHighScoreScreenDisplayedOnce_ = false;
    /// Of all time, this week and today, in this order: how many are left. Beating one rules out those after it.
    std::size_t leaderboardScopesLeft_ = 3;
};

using BurstModeHighScoreManager = DefaultHighScoreManager;
using InfiniteModeHighScoreManager = DefaultHighScoreManager;

class HighScoreScreensDelegatorManager
    : public BaseDelegatorManager<HighScoreScreensDelegatorManager, IHighScoreManager,
                                  &IManagerFactory::getHighScoreManager> {
public:
    Handle<Node> highScoreScreensParentContainer;
};

} // namespace bristlow
