/*
 * Builds the friends' leaderboard and keeps it current through two notifications: changed player
 * data rebuilds the rows, changed login or permissions swap the sync button and the divider. On
 * start the screen is filled from the data at hand, then scores are requested, and their arrival
 * brings the rebuild. One second later callToSyncScores decides whether to ask for permission to
 * post. It works from two numbers in the preferences: views since the last prompt, and views
 * needed before the next one.
 */
#include "services/social/facebook_leaderboard_screen.h"

#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "services/analytics/analytics.h"
#include "services/game_services/game_services_icon_changer.h"
#include "services/localized.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_login.h"
#include "services/social/fb_share.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr const char* VIEWS_WITHOUT_PROMPT_KEY =
    "CURRENT_LEADERBOARD_VIEWS_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY";
constexpr const char* VIEWS_NEEDED_KEY = "MINIMUM_LEADERBOARD_VIEWS_FOR_PERMISSION_PROMPT_SAVE_KEY";
constexpr int FEWEST_VIEWS_NEEDED = 3;
constexpr int MOST_VIEWS_NEEDED = 12;
constexpr int EXTRA_VIEWS_AFTER_A_NO = 2;
constexpr float PROMPT_DELAY_SECONDS = 1;

constexpr int ROWS_IN_VIEW = 4;
/// Of the list's height.
constexpr float ROW_SPACING = 0.05f;

void userDeclinedToGivePublishPermission()
{
    const int needed = FacebookLeaderboardScreenUI::minLeaderboardViewsForPrompt();
    // Capping before the addition keeps the result within the maximum of 12: 3 becomes 5, 9
    // becomes 11, 11 becomes 12, and 12 stays 12.
    preferences().setInt(VIEWS_NEEDED_KEY,
                         std::min(needed, MOST_VIEWS_NEEDED - EXTRA_VIEWS_AFTER_A_NO) + EXTRA_VIEWS_AFTER_A_NO);
}

void postScoreToFB(Action promptCancelCallback)
{
    // The score comes from story mode alone, while the board's local score is taken from the
    // overall statistics.
    const auto best = StatisticsManager::currentStatisticsManager->getStatisticsForGameMode(GAME_MODE::STORY_MODE)
                          ->getHighestScoreOverall();
    FBShare::PostScore({.score = static_cast<int>(best.value),
                        .level = best.difficultyLevel,
                        .allowPromptForPermission = true,
                        .refreshScores = true,
                        .promptCancelCallback = std::move(promptCancelCallback),
                        .promptTitle = localized("fb.postscore.syncScore")});
}

void callToSyncScores()
{
    // With permission already given, the view is not counted and the stored numbers stay as they
    // are.
    if (FBLogin::HavePublishActions())
        return;
    const int views = FacebookLeaderboardScreenUI::currentLeaderboardViewsWithoutPublishPermissionPromptCount();
    const bool due = views >= FacebookLeaderboardScreenUI::minLeaderboardViewsForPrompt();
    // The count is compared before it is raised. With 3 views needed, the first three views store
    // 1, 2 and 3, and the fourth finds 3, asks, and starts again from 0. The reset happens before
    // the prompt, so it holds whatever the player answers.
    preferences().setInt(VIEWS_WITHOUT_PROMPT_KEY, due ? 0 : views + 1);
    if (due)
        postScoreToFB(userDeclinedToGivePublishPermission);
}

void syncScores()
{
    AudioManager::playButtonTap();
    // The player asked for this one, so the cancel callback is empty and a refusal does not raise
    // the number of views needed.
    postScoreToFB({});
    Analytics::markCountEvent(Analytics::FB_SYNC_SCORES_PUBLISH_PERMISSION_TAP_ANALYTICS_KEY);
}

} // namespace

int FacebookLeaderboardScreenUI::currentLeaderboardViewsWithoutPublishPermissionPromptCount()
{
    return preferences().getInt(VIEWS_WITHOUT_PROMPT_KEY);
}

int FacebookLeaderboardScreenUI::minLeaderboardViewsForPrompt()
{
    return preferences().getInt(VIEWS_NEEDED_KEY);
}

void FacebookLeaderboardScreenUI::onStart()
{
    // Both registrations come before the score request below, so that no update from it can be
    // missed.
    SynchronousNotificationCenter::registerForNotification(*this, FacebookManager::PLAYER_DATA_UPDATED_NOTIFICATION,
                                                           [this] { setupUIElements(); });
    SynchronousNotificationCenter::registerForNotification(
        *this, FBLogin::FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION, [this] { setupFBSyncButton(); });
    setupUIElements();
    setupFBSyncButton();
    wireButtons();

    // Must be done before callToSyncScores runs: with 0 views needed, the very first view would
    // already be due.
    if (minLeaderboardViewsForPrompt() < 1)
        preferences().setInt(VIEWS_NEEDED_KEY, FEWEST_VIEWS_NEEDED);
    FacebookManager::currentFacebookManager->requestScores();
    pendingPrompt_ = afterSeconds(*this, PROMPT_DELAY_SECONDS, callToSyncScores);
}

void FacebookLeaderboardScreenUI::wireButtons()
{
    inviteFriendsButton->clicked.connect(*this, CommonButtonHandlers::onInviteFriendsButtonClick);
    gameCenterButton->clicked.connect(*this, CommonButtonHandlers::onGameServicesLeaderboardButtonClick);
    syncScoresButton->clicked.connect(*this, syncScores);
}

void FacebookLeaderboardScreenUI::setupUIElements()
{
    const float height = friendsList->node().size().y;
    // Without a height the rows would get a height of zero or less. The existing rows are left
    // alone, and the next player data notification tries again.
    if (height <= 0)
        return;
    Node& rows = *friendsList->content;
    auto& layout = *rows.get<VerticalLayout>();
    StackOptions options = layout.options();
    options.spacing = ROW_SPACING * height;
    layout.setOptions(options);
    // Four rows, the three gaps between them and the padding at both ends fill the list exactly.
    // For a height of 736 without padding, the spacing is 36.8 and a row gets (736 - 110.4) / 4 =
    // 156.4.
    const float rowHeight = (height - 2 * options.padding - (ROWS_IN_VIEW - 1) * options.spacing) / ROWS_IN_VIEW;

    FacebookManager& manager = *FacebookManager::currentFacebookManager;
    // This call also refreshes the local player's score and rank, so it has to come before
    // setPlayer below. The local player is handed over again on each rebuild because a logout
    // replaces the object.
    const Players friends = manager.getSortedPlayersListWithRanksForScoreboard();
    localPlayerUIElement->setPlayer(manager.localPlayer);
    rows.destroyChildren();
    for (const auto& player : friends) {
        Node& row =
            instantiate([](Node& parent) -> Node& { return buildLeaderboardRow(parent, {}, true).node(); }, rows);
        row.setPreferredSize({0, rowHeight}).get<LeaderboardUIElement>()->setPlayer(player);
    }
}

void FacebookLeaderboardScreenUI::setupFBSyncButton()
{
    const bool synced = FBLogin::HavePublishActions();
    syncScoresButton->node().setActive(!synced);
    divider->setActive(synced);
}

void FacebookLeaderboardScreenUI::onCloseButtonTap()
{
    pendingPrompt_.cancel();
    CommonButtonHandlers::onFacebookLeaderboardCloseButtonClick();
}

Node& buildFacebookLeaderboardScreen(Node& parent)
{
    const auto at = [](float left, float top, float width, float height) {
        return kit::box(left, top, width, height, kit::ScreenFrame::BODY_SIZE);
    };
    const auto frame = kit::screenFrame(parent, {.titleKey = "leaderboards"});
    Node& body = frame.body;

    // onStart and the close handler use this component, and onStart reads the handles assigned
    // below, so they must be set before it runs.
    auto& screen = frame.root.add<FacebookLeaderboardScreenUI>();
    closeWith(frame, [&screen] { screen.onCloseButtonTap(); });
    screen.localPlayerUIElement = buildLeaderboardRow(body, at(30, 30, 660, 140), false);
    kit::headline(body, {.anchors = at(36, 200, 220, 68), .key = "friends", .size = 40, .align = Align::LEFT});
    screen.syncScoresButton = kit::textButton(body, {.anchors = at(370, 200, 320, 68),
                                                     .key = "fb.postscore.syncScore",
                                                     .icon = "sync",
                                                     .color = palette::TEAL,
                                                     .size = 26,
                                                     .name = "syncScores"});
    // The line runs through the middle of the sync button's row (231 + 3 and 200 + 34 both give
    // 234) and crosses the button's space, which is why setupFBSyncButton shows one or the other.
    screen.divider = kit::pill(body, at(260, 231, 430, 6), palette::STONE).node();
    screen.friendsList = kit::list(body, at(10, 276, 700, 736));
    screen.inviteFriendsButton = kit::textButton(
        body, {.anchors = at(30, 1030, 322, 88), .key = "inviteFriends", .icon = "person_add", .size = 28});
    screen.gameCenterButton = kit::textButton(body, {.anchors = at(368, 1030, 322, 88),
                                                     .key = "gameservices.googlePlayGames",
                                                     .icon = "star",
                                                     .color = palette::BLUE,
                                                     .size = 28,
                                                     .name = "gameServices"});
    screen.gameCenterButton->node().add<GameServicesIconChanger>();
    return frame.root;
}

} // namespace bristlow
