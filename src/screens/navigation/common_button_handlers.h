// What the menu buttons do: each sounds the tap, opens or closes a screen or calls a service, and counts the visit.
//     button.clicked.connect(button, CommonButtonHandlers::onStoreButtonClick);
#pragma once

#include "foundation/settings/game_mode.h"

#include <string>

namespace bristlow {

struct CommonButtonHandlers {
    static void onStatisticsButtonClick();
    static void onTrackRecordGraphScreenButtonClick();
    static void onAchievementsButtonClick();
    static void onToolBoxButtonClick();
    static void onStoreButtonClick();
    static void onStoreTradeAidsButtonClick();
    static void onStoreBuyDiamondPacksButtonClick();
    static void onBoostersMainScreenButtonClick();
    // Kept by design: nothing in the game calls it.
    static void onFacebookLeaderboardButtonClick();

    // For `closeWith`.
    static void onStatisticsScreenCloseButtonClick();
    static void onTrackRecordGraphScreenCloseButtonClick();
    static void onAchievementsScreenCloseButtonClick();
    static void onToolboxScreenCloseButtonClick();
    static void onAboutScreenCloseButtonClick();
    static void onStoreScreenCloseButtonClick();
    static void onStoreTradeAidsScreenCloseButtonClick();
    static void onStoreBuyDiamondPacksScreenCloseButtonClick();
    static void onBoostersMainScreenCloseButtonClick();
    static void onFacebookLeaderboardCloseButtonClick();

    /// Explains itself where there are no game services.
    static void onLeaderboardButtonClick();
    static void onGameServicesLeaderboardButtonClick();
    // Kept by design: nothing in the game calls it.
    static void onGameServicesAchievementsButtonClick();
    static void onRateAppButtonClick();

    // These two offer to log in first.
    static void onInviteFriendsButtonClick();
    static void onFacebookChallengeFriendButtonClick(const std::string& facebookId, int score, DifficultyLevel level);
    static void attemptToLoginUser();
};

struct OpeningScreenButtonHandlers : CommonButtonHandlers {
    static void onPlayButtonClick();
};

/// The options screen.
struct ToolboxScreenButtonHandlers : CommonButtonHandlers {
    static void onAboutButtonClick();
    static void onTutorialButtonClick();
    static void onChallengeFriendsButtonClick();
};

struct GameOverScreenButtonHandlers : CommonButtonHandlers {};

} // namespace bristlow
