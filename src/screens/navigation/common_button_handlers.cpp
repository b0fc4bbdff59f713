/*
 * Gives the menu buttons their actions as static functions that need no object of their own.
 * Screen changes go through navigate to tapAndCall, which sounds the tap and then calls a member
 * function on a shared instance, if there is one. Functions that choose between a service and a
 * message sound the tap themselves, unless the branch they take does so. Analytics counts come
 * last and record the tap, whether or not the call found its target.
 */
#include "screens/navigation/common_button_handlers.h"

#include "foundation/audio/audio_manager.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/analytics/analytics.h"
#include "services/dialogs/dialog_manager.h"
#include "services/game_services/game_services_manager.h"
#include "services/rating/irate.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_login.h"
#include "services/social/fb_request.h"

namespace bristlow {
namespace {

using namespace Analytics;

// Plays the sound before looking at the target, so a tap is heard even where the service or
// handler is absent. std::type_identity_t keeps the second parameter out of deduction: Target
// comes from the handle alone, and the member pointer only has to convert to it.
template <class Target>
void tapAndCall(const Handle<Target>& target, std::type_identity_t<void (Target::*)()> operation)
{
    AudioManager::playButtonTap();
    if (target)
        (*target.*operation)();
}

// Reads the shared handler at the time of the tap, not when the button was connected, so buttons
// may be wired before a handler exists.
void navigate(void (ScreenChangeHandler::*route)())
{
    tapAndCall(ScreenChangeHandler::screenChangeHandler, route);
}

// Hands attemptToLoginUser to the message as its action; no login is started here.
void offerToLogIn()
{
    showLocalizedMessage("notLoggedIn", "notLoggedInFBExplain", CommonButtonHandlers::attemptToLoginUser);
}

} // namespace

void CommonButtonHandlers::onStatisticsButtonClick()
{
    navigate(&ScreenChangeHandler::onStatisticsButtonClick);
    // The count follows the navigation but does not depend on it: with no handler the visit is
    // still counted.
    markCountEvent(STATISTICS_SCREEN_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onTrackRecordGraphScreenButtonClick()
{
    navigate(&ScreenChangeHandler::onTrackRecordGraphScreenButtonClick);
    markCountEvent(PERFORMANCE_GRAPH_SCREEN_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onAchievementsButtonClick()
{
    navigate(&ScreenChangeHandler::onAchievementsButtonClick);
    markCountEvent(ACHIEVEMENTS_SCREEN_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onToolBoxButtonClick()
{
    navigate(&ScreenChangeHandler::onToolboxButtonClick);
}

void CommonButtonHandlers::onStoreButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreButtonClick);
    markShopVisited();
}

void CommonButtonHandlers::onStoreTradeAidsButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreTradeAidsButtonClick);
    markCountEvent(TRADE_AIDS_SCREEN_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onStoreBuyDiamondPacksButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreBuyDiamondPacksButtonClick);
}

void CommonButtonHandlers::onBoostersMainScreenButtonClick()
{
    navigate(&ScreenChangeHandler::onBoostersMainScreenButtonClick);
    markCountEvent(BOOSTERS_SCREEN_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onFacebookLeaderboardButtonClick()
{
    navigate(&ScreenChangeHandler::showFacebookLeaderboardScreen);
}

void CommonButtonHandlers::onStatisticsScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onStatisticsScreenCloseButtonClick);
}

void CommonButtonHandlers::onTrackRecordGraphScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onTrackRecordGraphScreenCloseButtonClick);
}

void CommonButtonHandlers::onAchievementsScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onAchievementsScreenCloseButtonClick);
}

void CommonButtonHandlers::onToolboxScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onToolboxScreenCloseButtonClick);
}

void CommonButtonHandlers::onAboutScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onAboutScreenCloseButtonClick);
}

void CommonButtonHandlers::onStoreScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreScreenCloseButtonClick);
}

void CommonButtonHandlers::onStoreTradeAidsScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreTradeAidsScreenCloseButtonClick);
}

void CommonButtonHandlers::onStoreBuyDiamondPacksScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onStoreBuyDiamondPacksScreenCloseButtonClick);
}

void CommonButtonHandlers::onBoostersMainScreenCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onBoostersMainScreenCloseButtonClick);
}

void CommonButtonHandlers::onFacebookLeaderboardCloseButtonClick()
{
    navigate(&ScreenChangeHandler::onFacebookLeaderboardScreenCloseButtonClick);
}

void CommonButtonHandlers::onLeaderboardButtonClick()
{
    const auto& gameServices = GameServicesManager::currentGameServicesManager;
    if (gameServices && gameServices->isGameServicesEnabled()) {
        // No tap sound in this branch: the called function plays it through tapAndCall, and
        // another here would double it.
        onGameServicesLeaderboardButtonClick();
    } else {
        AudioManager::playButtonTap();
        showLocalizedMessage("leaderboardNotAvailable", "notLoggedInAccessLeaderboard");
    }
    // Counts both branches. With game services enabled one tap therefore raises two counters, the
    // one inside the call above and this one; otherwise only this one.
    markCountEvent(LEADERBOARD_SCREEN_VISITED_ANALYTICS_KEY);
}

// Called directly, it raises only its own counter, and a missing manager leaves just the sound,
// with no message as in onLeaderboardButtonClick.
void CommonButtonHandlers::onGameServicesLeaderboardButtonClick()
{
    tapAndCall(GameServicesManager::currentGameServicesManager, &GameServicesManager::showGeneralLeaderboardUI);
    markCountEvent(GAME_SERVICES_LEADERBOARD_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onGameServicesAchievementsButtonClick()
{
    tapAndCall(GameServicesManager::currentGameServicesManager, &GameServicesManager::showAchievementsUI);
    markCountEvent(GAME_SERVICES_ACHIEVEMENT_VISITED_ANALYTICS_KEY);
}

void CommonButtonHandlers::onRateAppButtonClick()
{
    tapAndCall(iRate::sharedInstance, &iRate::promptForRating);
}

void CommonButtonHandlers::onInviteFriendsButtonClick()
{
    AudioManager::playButtonTap();
    if (FBLogin::isLoggedInFB())
        FBRequest::InviteFriends();
    else
        offerToLogIn();
    // Counts the tap in both cases, so the figure includes players who were only offered the
    // login.
    markCountEvent(FB_INVITE_FRIENDS_TAP_ANALYTICS_KEY);
}

void CommonButtonHandlers::onFacebookChallengeFriendButtonClick(const std::string& facebookId, int score,
                                                                DifficultyLevel level)
{
    AudioManager::playButtonTap();
    // The login check comes first, so a logged-out player with an empty facebookId gets the login
    // offer, not the apology. ChallengeFriend is reached only with a login and a non-empty id.
    if (!FBLogin::isLoggedInFB())
        offerToLogIn();
    else if (facebookId.empty())
        showLocalizedMessage("trade.sorry", "challengeFailedInconvinienceMessage");
    else
        FBRequest::ChallengeFriend(facebookId, score, level);
    markCountEvent(FB_CHALLENGE_FRIENDS_TAP_ANALYTICS_KEY);
}

void CommonButtonHandlers::attemptToLoginUser()
{
    // Without a manager the request is dropped silently.
    if (FacebookManager::currentFacebookManager)
        FacebookManager::currentFacebookManager->OnLoginClick();
}

void OpeningScreenButtonHandlers::onPlayButtonClick()
{
    navigate(&ScreenChangeHandler::onPlayButtonClick);
}

void ToolboxScreenButtonHandlers::onAboutButtonClick()
{
    navigate(&ScreenChangeHandler::onAboutButtonClick);
}

void ToolboxScreenButtonHandlers::onTutorialButtonClick()
{
    navigate(&ScreenChangeHandler::onTutorialShowButtonClick);
}

void ToolboxScreenButtonHandlers::onChallengeFriendsButtonClick()
{
    tapAndCall(GameServicesManager::currentGameServicesManager, &GameServicesManager::challengeFriendsWithLesserScore);
    markCountEvent(CHALLENGE_FRIENDS_GAMECENTER_TAP_ANALYTICS_KEY);
}

} // namespace bristlow
