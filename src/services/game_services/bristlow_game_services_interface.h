// What the game asks of the game services, in its own terms.
#pragma once

#include "engine/core/signal.h"
#include "foundation/settings/game_mode.h"

#include <string>

namespace bristlow {

// A forward declaration is enough here, because gameOver() takes the statistics by reference.
class CurrentGameStatistics;

// Implemented twice: GameServicesManager forwards these calls to a BristlowGameServices that it
// owns, so a new method needs an override in both classes.
class IBristlowGameServices {
public:
    // Virtual because GameServicesManager deletes its delegate through a pointer to this
    // interface.
    virtual ~IBristlowGameServices() = default;

    /// Reports the finished game, and refreshes the bests of its leaderboard.
    virtual void gameOver(const CurrentGameStatistics& currentGameStatistics) = 0;
    virtual void showCurrentGameHighScoreLeaderboardUI() = 0;
    virtual void showGeneralLeaderboardUI() = 0;
    virtual void showAchievementsUI() = 0;
    virtual void challengeFriendsWithLesserScore() = 0;
    virtual void challengeFriendsWithLesserScore(GAME_MODE gameMode, DifficultyLevel level) = 0;
    virtual void reportAchievementToGameServices(const std::string& achievementID, float percentComplete,
                                                 bool showsCompletionBanner) = 0;
    // The callback may never run: GameServicesManager drops it when it has no delegate.
    virtual void authenticateLocalPlayer(std::function<void(bool success)> onAuthenticationCallback) = 0;
    virtual void fetchCurrentHighScoresInGameServices() = 0;
    virtual bool isGameServicesEnabled() const = 0;
    // Here too onCompletion is dropped without a delegate, so a caller must not depend on it to
    // carry on.
    virtual void refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(Action onCompletion) = 0;
    virtual void refreshAllOverallHighScoresForLeaderboard(const std::string& leaderboardID, Action onCompletion) = 0;
};

} // namespace bristlow
