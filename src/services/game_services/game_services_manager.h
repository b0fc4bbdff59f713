// The game's way to the game services. It signs in at the start; in an edition without them it does nothing.
#pragma once

#include "engine/scene/component.h"
#include "services/game_services/bristlow_game_services_interface.h"

#include <cstdint>
#include <memory>

namespace bristlow {

class Achievement;
class Leaderboard;

// Implements the same interface as the delegate it owns, so callers use one object in all
// editions. With no delegate the forwarded calls return at once and isGameServicesEnabled() is
// false.
class GameServicesManager : public Component, public IBristlowGameServices {
public:
    // Dispatched when the refresh that follows sign-in has ended; the flag below is already true
    // by then.
    static constexpr const char* LOCAL_USER_AND_OVERALL_HIGH_SCORES_REFRESH_COMPLETE_NOTIFICATION =
        "LOCAL_USER_AND_OVERALL_HIGH_SCORES_REFRESH_COMPLETE_NOTIFICATION";
    // Set in onCreate() whatever the edition, so a set handle does not mean that services exist.
    // Ask isGameServicesEnabled() for that.
    static inline Handle<GameServicesManager> currentGameServicesManager;

    // Lets code that starts after the notification learn that it has already gone out. Nothing in
    // this class sets it back to false.
    bool isLocalUserAndOverAllHighScoresRefreshComplete = false;

    // Which of a leaderboard's fields this platform uses.
    static const std::string& getGameServicesScoreLeaderboardId(const Leaderboard& leaderboard);
    static std::int64_t getGameServicesScoreLeaderboardFetchedHighScore(const Leaderboard& leaderboard);
    // Overwrites without comparing, so a lower score replaces a higher one.
    static void setGameServicesScoreLeaderboardFetchedHighScore(Leaderboard& leaderboard, std::int64_t score);
    // Kept by design: nothing in the game calls it.
    static std::string getGameServicesAchievementId(const Achievement& achievement);

    void gameOver(const CurrentGameStatistics& currentGameStatistics) override;
    void showCurrentGameHighScoreLeaderboardUI() override;
    void showGeneralLeaderboardUI() override;
    void showAchievementsUI() override;
    void challengeFriendsWithLesserScore() override;
    void challengeFriendsWithLesserScore(GAME_MODE gameMode, DifficultyLevel level) override;
    void reportAchievementToGameServices(const std::string& achievementID, float percentComplete,
                                         bool showsCompletionBanner) override;
    void authenticateLocalPlayer(std::function<void(bool success)> onAuthenticationCallback) override;
    void fetchCurrentHighScoresInGameServices() override;
    bool isGameServicesEnabled() const override;
    void refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(Action onCompletion) override;
    void refreshAllOverallHighScoresForLeaderboard(const std::string& leaderboardID, Action onCompletion) override;

private:
    void onCreate() override;
    // Runs after a successful sign-in at creation, not after one requested through
    // authenticateLocalPlayer().
    void onSignedIn();

    // Null until onCreate(), and for good in the edition without services. The sign-in callback
    // captures this, which relies on the delegate living no longer than the manager.
    std::unique_ptr<IBristlowGameServices> delegateGameServices_;
};

} // namespace bristlow
