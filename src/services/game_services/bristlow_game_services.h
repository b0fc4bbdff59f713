// Which result goes to which leaderboard, and the chains of loads that keep the leaderboards' bests fresh.
#pragma once

#include "services/game_services/bristlow_game_services_interface.h"
#include "services/game_services/platform_game_services.h"

#include <set>

namespace bristlow {

class BristlowGameServices : public IBristlowGameServices {
public:
    explicit BristlowGameServices(std::unique_ptr<IGameServices> gameServices) : gameServices_(std::move(gameServices))
    {
    }

    void gameOver(const CurrentGameStatistics& currentGameStatistics) override;
    void showCurrentGameHighScoreLeaderboardUI() override;
    void showGeneralLeaderboardUI() override { gameServices_->showLeaderboard({}); }
    void showAchievementsUI() override { gameServices_->showAchievements(); }
    // Both do nothing without a leaderboard, or without a game played.
    void challengeFriendsWithLesserScore() override;
    void challengeFriendsWithLesserScore(GAME_MODE gameMode, DifficultyLevel level) override;
    void reportAchievementToGameServices(const std::string& achievementID, float percentComplete,
                                         bool showsCompletionBanner) override;
    void authenticateLocalPlayer(std::function<void(bool success)> onAuthenticationCallback) override;
    /// Each leaderboard once in a run of the program.
    void fetchCurrentHighScoresInGameServices() override;
    bool isGameServicesEnabled() const override { return gameServices_->isGameServicesEnabled(); }
    void refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(Action onCompletion) override;
    void refreshAllOverallHighScoresForLeaderboard(const std::string& leaderboardID, Action onCompletion) override;

    /// Reports the saved best when the platform is known to have a lower one.
    // Kept by design: nothing in the game calls it.
    void reportHighScoresToOnlineGameServiceIfNecessary();

private:
    void refreshFromPeriod(std::size_t period, const std::string& leaderboardID, const Action& onCompletion);

    /// Its answers die with it, so they may capture `this`.
    std::unique_ptr<IGameServices> gameServices_;
    std::set<std::string> fetchedLeaderboards_;
    std::set<std::string> refreshedLeaderboards_;
};

} // namespace bristlow
