/*
 * Stands between the game and the platform's score service and decides, call by call, whether a
 * request goes through. Signing in stores its result in one flag, and later requests test that
 * flag together with the service's own state. A refused request to open a screen ends in a notice
 * from the subclass, while a refused load still answers through its callback, so a caller can wait
 * for the answer in either case.
 */
#include "services/game_services/platform_game_services.h"

#include "engine/ports/services/service_ports.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"

namespace bristlow {
namespace {

// Also requested by the load that reads just the local player's score and ignores the rows.
constexpr int TOP_ROWS = 3;

ScoreService& platform()
{
    return *services().scores;
}

} // namespace

bool BaseGameServices::isGameServicesEnabled() const
{
    // The flag holds the answer to the last sign-in, and the service is asked afresh, so a session
    // that has ended since then counts as disabled.
    return isGameServicesAvailable_ && platform().isAuthenticated();
}

void BaseGameServices::authenticateLocalPlayer(std::function<void(bool)> onAuthenticationCallback)
{
    // The flag is set before the callback runs, so a callback that asks isGameServicesEnabled()
    // sees the new result. An empty callback is allowed here, unlike in the fetch methods.
    platform().authenticate(whileAlive(*this, [this, callback = std::move(onAuthenticationCallback)](bool success) {
        processAuthentication(success);
        if (callback)
            callback(success);
    }));
}

void BaseGameServices::showLeaderboard(Id leaderboardIdentifier)
{
    // Tests the sign-in alone and not canUse(), because an empty id is valid here and stands for
    // all leaderboards.
    if (isGameServicesEnabled())
        platform().showLeaderboard(leaderboardIdentifier);
    else
        notifyPlayerLeaderboardsUINotShown();
}

void BaseGameServices::showAchievements()
{
    if (isGameServicesEnabled())
        platform().showAchievements();
    else
        notifyPlayerAchievementsUINotShown();
}

void BaseGameServices::reportHighScoreToGameServices(Id leaderboardIdentifier, std::int64_t highScore)
{
    if (canUse(leaderboardIdentifier))
        platform().reportScore(leaderboardIdentifier, highScore);
}

void BaseGameServices::reportAchievementToGameServices(Id achievementID, float percentComplete,
                                                       bool /*showsCompletionBanner*/)
{
    // The percentage is passed on as it came, without clamping or scaling.
    if (canUse(achievementID))
        platform().reportProgress(achievementID, percentComplete);
}

void BaseGameServices::fetchLocalUserAllTimeHighScoreFromGameServices(Id leaderboardIdentifier,
                                                                      HighScoreCallback highScoreCallback)
{
    if (!canUse(leaderboardIdentifier)) {
        // A refused load gives -1, while a load that finds no score of the player gives 0. Both
        // come with false, so a caller must test the flag before it uses the value.
        highScoreCallback(-1, false);
        return;
    }
    // The player's own best, which any board can tell.
    platform().loadScores(leaderboardIdentifier, TimeScope::ALL_TIME, TOP_ROWS,
                          whileAlive(*this, [callback = std::move(highScoreCallback)](const ScorePage& page) {
                              callback(page.localPlayerScore ? page.localPlayerScore->value : 0,
                                       page.localPlayerScore.has_value());
                          }));
}

// The callback gets a default-constructed page, before this method returns, when the id is empty,
// the player is not signed in or the board is not shared.
void BaseGameServices::fetchBestScoreFromGameServices(Id leaderboardIdentifier, TimeScope timeScope,
                                                      BestScoresCallback highScoreRetrievedCallback)
{
    // Without other players a best and a rank say nothing, so such a board answers as if there were none.
    if (canUse(leaderboardIdentifier) && platform().isShared())
        platform().loadScores(leaderboardIdentifier, timeScope, TOP_ROWS,
                              whileAlive(*this, std::move(highScoreRetrievedCallback)));
    else
        highScoreRetrievedCallback({});
}

void AndroidGooglePlayGameServices::notifyPlayerLeaderboardsUINotShown()
{
    // Without a current dialog manager the request ends silently.
    if (const auto& dialogs = DialogManager::currentDialogManager)
        dialogs->showMessageBox(localized("trade.sorry"),
                                localized("gameservices.loginError", {localized("gameservices.googlePlayGames")}));
}

} // namespace bristlow
