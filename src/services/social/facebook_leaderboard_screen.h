// The friends' leaderboard. Now and then it asks for leave to post the player's best, less often after each no.
#pragma once

#include "engine/core/time.h"
#include "engine/widgets/scroll_view.h"
#include "screens/api/back_button_handler.h"
#include "services/social/leaderboard_ui_element.h"

namespace bristlow {

class FacebookLeaderboardScreenUI : public Component, public IAndroidBackButtonHandler {
public:
    Handle<LeaderboardUIElement> localPlayerUIElement;
    Handle<ScrollView> friendsList;
    Handle<Button> gameCenterButton;
    Handle<Button> inviteFriendsButton;
    Handle<Button> closeButton;
    Handle<Button> syncScoresButton;
    /// In place of the sync button, once scores may be posted.
    Handle<Node> divider;

    static int currentLeaderboardViewsWithoutPublishPermissionPromptCount();
    static int minLeaderboardViewsForPrompt();

    void handleAndroidBackButtonPress() override { onCloseButtonTap(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onStart() override;
    void wireButtons();
    void setupUIElements();
    void setupFBSyncButton();
    void onCloseButtonTap();

    /// A screen that is sliding out does not ask.
    Routine pendingPrompt_;
};

Node& buildFacebookLeaderboardScreen(Node& parent);

} // namespace bristlow
