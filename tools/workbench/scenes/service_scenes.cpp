// The dialogs, the two leaderboards, and the buttons that a desktop keeps hidden.
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "services/dialogs/dialog_manager.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard.h"
#include "services/rating/irate.h"
#include "services/recording/game_screen_recording.h"
#include "services/sharing/social_manager.h"
#include "services/social/facebook_leaderboard_screen.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/facebook_login_invite_button.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_share.h"
#include "workbench/scene_catalogue.h"
#include "workbench/scripted_services.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

using namespace std::chrono_literals;

// A plain sheet under the scene root, for a dialog to appear over or for buttons to be built on.
Node& paper()
{
    return kit::backdrop(sceneRoot(), "Paper").node();
}

// Serves both local score scenes: called alone it shows the board with nothing reported by the
// scene, and after playOverSomeWeeks it shows the ten scores.
void showLocalScores(Simulation& simulation)
{
    simulation.step(2);
    GameServicesManager::currentGameServicesManager->showGeneralLeaderboardUI();
}

// Reports ten results to the first and the last leaderboard, without showing anything. The scores
// are out of order, so the ranking on the board cannot come from the order of reporting.
void playOverSomeWeeks(Simulation& simulation)
{
    const auto boards = LeaderboardsManager::getAllLeaderboards();
    for (const int score : {1240, 310, 8415, 2975, 640, 4480, 95, 9020, 3360, 5125}) {
        // The device clock moves before each report, so the ten results lie 55 hours and 17
        // minutes apart. Together that is 552 hours and 50 minutes, or about 23 days.
        simulation.device().now = simulation.device().now + 55h + 17min;
        simulation.scripted().scores.reportScore(boards.front()->googlePlayScoreLeaderboardId, score);
        // The second board gets much smaller values from the same list: 9020 gives 75 + 1 = 76,
        // and 95 gives 0 + 1 = 1. The added 1 keeps a low score from becoming zero.
        simulation.scripted().scores.reportScore(boards.back()->googlePlayScoreLeaderboardId, score / 120 + 1);
    }
}

void showFriends(Simulation& simulation)
{
    // The friends are added and the login incentive is marked as received before the login, and
    // two steps pass after it before the board is built. The empty board scene builds the same
    // screen without any of this.
    simulation.scripted().social.addFriends(
        {{"Priya", 9020}, {"Tom", 4480}, {"Maximiliana", 2975}, {"Jo", 640}, {"Ade", 95}});
    FacebookLoginIncentive::markIncentiveReceived();
    FacebookManager::currentFacebookManager->OnLoginClick();
    simulation.step(2);
    instantiate(buildFacebookLeaderboardScreen, sceneRoot());
}

void showHiddenButtons(Simulation& simulation)
{
    // Set before the buttons are built, so the recorder is already available whenever they ask for
    // it.
    simulation.scripted().screenRecorder.available = true;
    // The lambda stands in for a template, so all three controls are built within one instantiate
    // call. It leaves its parent parameter unused, because paper hangs itself under the scene
    // root.
    Node& sheet = instantiate(
        [](Node&) -> Node& {
            Node& root = paper();
            buildScreenRecordingButtons(root, kit::box(324, 380, 72, 72));
            buildFacebookLoginIncentive(root, kit::box(40, 730, 312, 60));
            buildFacebookLoginInviteButton(root, kit::box(40, 640, 640, 84));
            return root;
        },
        sceneRoot());
    // A step passes between building the controls and calling their methods by hand.
    simulation.step();
    sheet.findComponent<GameScreenRecording>()->presentRecordVideoButtonIfNecessary();
    sheet.findComponent<FacebookLoginIncentive>()->showLoginIncentiveHelpText();
    // The search has to include inactive nodes, as the invite button may be switched off. Its node
    // is made active before the button itself is made visible, since a button under an inactive
    // node would not show.
    auto& buttons = *sheet.findComponent<FacebookLoginInviteButton>(Search::INCLUDE_INACTIVE);
    buttons.node().setActive(true);
    buttons.makeFacebookLoginButtonVisible();
}

const SceneEntry MESSAGE{"dialog-message", [](Simulation&) {
                             paper();
                             showLocalizedMessage("trade.sorry", "ad.videoAdCompleteView");
                         }};
const SceneEntry QUESTION{"dialog-question", [](Simulation&) {
                              paper();
                              FBShare::PostScore({.allowPromptForPermission = true});
                          }};
const SceneEntry RATING{"dialog-rating", [](Simulation&) {
                            paper();
                            iRate::sharedInstance->promptForRating();
                        }};
const SceneEntry SHARED{"dialog-shared",
                        [](Simulation&) { SocialManager::currentSocialManager->shareOnSocialMedia(paper(), "Look!"); }};
const SceneEntry NO_SCORES{"local-scores-empty", showLocalScores};
const SceneEntry SCORES{"local-scores", [](Simulation& simulation) {
                            playOverSomeWeeks(simulation);
                            showLocalScores(simulation);
                        }};
const SceneEntry NO_FRIENDS{"friends-board-empty",
                            [](Simulation&) { instantiate(buildFacebookLeaderboardScreen, sceneRoot()); }};
const SceneEntry FRIENDS{"friends-board", showFriends};
const SceneEntry HIDDEN_BUTTONS{"service-buttons", showHiddenButtons};

} // namespace
} // namespace bristlow
