// The older games' memory of which records they have celebrated, so that each is celebrated once.
#pragma once

#include "engine/ports/services/score_service.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace bristlow {
class Player;
}

namespace bristlow::legacy {

/// Each `claim` gives what is to be celebrated now, and notes it.
class HighScoreScreens {
public:
    bool claimOwnBest();
    /// The best friend that the score has passed, of those above the player's own record. Null for none.
    std::shared_ptr<Player> claimFriend(int score);
    /// The widest scope beaten. Once one has been celebrated, no narrower one is.
    std::optional<TimeScope> claimLeaderboard(int score);

    /// Celebrated already or not, until all three scopes have been.
    bool isAnyLeaderboardScoreBeaten(int score) const;
    bool isAtleastOneHighScoreScreenDisplayedOnce() const;

private:
    bool isHighScoreScreenDisplayedOnce_ = false;
    std::set<std::string> facebookFriendIdsHighScoreBettered_;
    std::set<TimeScope> scopesShown_;
};

} // namespace bristlow::legacy
