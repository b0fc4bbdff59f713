/*
 * Signs in when the component is created and passes the game's calls on to a delegate that talks
 * to Google Play. A successful sign-in starts a chain: refresh the bests of all leaderboards,
 * raise the flag, notify listeners, then fetch the current high scores. In the edition without
 * game services the delegate stays null, and each forwarding method tests for that, so callers
 * need no check of their own. The static helpers pick the Google Play fields of a leaderboard or
 * an achievement.
 */
#include "services/game_services/game_services_manager.h"

#include "engine/ports/services/service_ports.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/settings/application_constants.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/game_services/bristlow_game_services.h"
#include "services/game_services/leaderboard.h"
#include "services/game_services/local_scores_screen.h"
#include "stats/achievements/achievement.h"

namespace bristlow {

void GameServicesManager::onCreate()
{
    // Set before the early return, so the handle is valid in the edition without services too, and
    // calls through it simply find no delegate.
    currentGameServicesManager = this;
    if (ApplicationConstants::isKestrovaChinaAndroidStore())
        return;
    // The two screen requests are connected before sign-in starts, so a request that comes early
    // already has a listener.
    services().scores->leaderboardScreenWanted.connect(*this, LocalScoresScreen::open);
    services().scores->achievementsScreenWanted.connect(*this, [] {
        if (ScreenChangeHandler::screenChangeHandler)
            ScreenChangeHandler::screenChangeHandler->onAchievementsButtonClick();
    });
    // The delegate must be stored before authentication begins: onSignedIn() goes through this
    // class's forwarding methods, which would do nothing if the answer came while the pointer was
    // still null.
    delegateGameServices_ = std::make_unique<BristlowGameServices>(std::make_unique<AndroidGooglePlayGameServices>());
    delegateGameServices_->authenticateLocalPlayer([this](bool success) {
        if (success)
            onSignedIn();
    });
}

// Goes through the forwarding methods rather than the delegate directly. The work in the lambda
// waits until the refresh reports its end.
void GameServicesManager::onSignedIn()
{
    refreshAllLocalUserAndOverallHighScoresForAllLeaderboards([this] {
        // Raised before the notification, so a listener that reads the flag while handling it sees
        // true.
        isLocalUserAndOverAllHighScoresRefreshComplete = true;
        SynchronousNotificationCenter::dispatchNotification(
            LOCAL_USER_AND_OVERALL_HIGH_SCORES_REFRESH_COMPLETE_NOTIFICATION);
        fetchCurrentHighScoresInGameServices();
    });
}

// Returns a reference into the leaderboard, so the result must not outlive it.
const std::string& GameServicesManager::getGameServicesScoreLeaderboardId(const Leaderboard& leaderboard)
{
    return leaderboard.googlePlayScoreLeaderboardId;
}

// Gives Leaderboard::NO_SCORE, which is -1, until a score has been set.
std::int64_t GameServicesManager::getGameServicesScoreLeaderboardFetchedHighScore(const Leaderboard& leaderboard)
{
    return leaderboard.googlePlayCurrentHighScore;
}

void GameServicesManager::setGameServicesScoreLeaderboardFetchedHighScore(Leaderboard& leaderboard, std::int64_t score)
{
    leaderboard.googlePlayCurrentHighScore = score;
}

std::string GameServicesManager::getGameServicesAchievementId(const Achievement& achievement)
{
    return achievement.playStoreId();
}

// False as well when there is no delegate, such as before onCreate().
bool GameServicesManager::isGameServicesEnabled() const
{
    return delegateGameServices_ && delegateGameServices_->isGameServicesEnabled();
}

void GameServicesManager::gameOver(const CurrentGameStatistics& currentGameStatistics)
{
    if (delegateGameServices_)
        delegateGameServices_->gameOver(currentGameStatistics);
}

void GameServicesManager::showCurrentGameHighScoreLeaderboardUI()
{
    if (delegateGameServices_)
        delegateGameServices_->showCurrentGameHighScoreLeaderboardUI();
}

void GameServicesManager::showGeneralLeaderboardUI()
{
    if (delegateGameServices_)
        delegateGameServices_->showGeneralLeaderboardUI();
}

void GameServicesManager::showAchievementsUI()
{
    if (delegateGameServices_)
        delegateGameServices_->showAchievementsUI();
}

void GameServicesManager::challengeFriendsWithLesserScore()
{
    if (delegateGameServices_)
        delegateGameServices_->challengeFriendsWithLesserScore();
}

void GameServicesManager::challengeFriendsWithLesserScore(GAME_MODE gameMode, DifficultyLevel level)
{
    if (delegateGameServices_)
        delegateGameServices_->challengeFriendsWithLesserScore(gameMode, level);
}

void GameServicesManager::reportAchievementToGameServices(const std::string& achievementID, float percentComplete,
                                                          bool showsCompletionBanner)
{
    if (delegateGameServices_)
        delegateGameServices_->reportAchievementToGameServices(achievementID, percentComplete, showsCompletionBanner);
}

// Without a delegate the callback is dropped, not called with false.
void GameServicesManager::authenticateLocalPlayer(std::function<void(bool)> onAuthenticationCallback)
{
    if (delegateGameServices_)
        delegateGameServices_->authenticateLocalPlayer(std::move(onAuthenticationCallback));
}

void GameServicesManager::fetchCurrentHighScoresInGameServices()
{
    if (delegateGameServices_)
        delegateGameServices_->fetchCurrentHighScoresInGameServices();
}

// Without a delegate onCompletion never runs, so nothing that must happen in every edition belongs
// in it.
void GameServicesManager::refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(Action onCompletion)
{
    if (delegateGameServices_)
        delegateGameServices_->refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(std::move(onCompletion));
}

void GameServicesManager::refreshAllOverallHighScoresForLeaderboard(const std::string& leaderboardID,
                                                                    Action onCompletion)
{
    if (delegateGameServices_)
        delegateGameServices_->refreshAllOverallHighScoresForLeaderboard(leaderboardID, std::move(onCompletion));
}

} // namespace bristlow
