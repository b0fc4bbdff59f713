// The friends' leaderboard. Now and then it asks for leave to post the player's best, less often after each no.
#pragma once

#include "engine/core/time.h"
#include "engine/widgets/scroll_view.h"
#include "services/social/leaderboard_ui_element.h"

namespace bristlow {

class FacebookLeaderboardScreenUI : public Component {
public:
    Handle<LeaderboardUIElement> localPlayerUIElement;
    Handle<ScrollView> friendsList;
    Handle<Button> gameCenterButton;
    Handle<Button> inviteFriendsButton;
    Handle<Button> syncScoresButton;
    /// In place of the sync button, once scores may be posted.
    Handle<Node> divider;

    static int currentLeaderboardViewsWithoutPublishPermissionPromptCount();
    static int minLeaderboardViewsForPrompt();

    void onCloseButtonTap();

private:
    void onStart() override;
    void wireButtons();
    void setupUIElements();
    void setupFBSyncButton();

    /// A screen that is sliding out does not ask.
    Routine pendingPrompt_;
};

Node& buildFacebookLeaderboardScreen(Node& parent);

} // namespace bristlow
