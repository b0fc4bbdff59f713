// The buttons of the game-over panel, any of which may be absent. The back key does what Home does.
#pragma once

#include "engine/widgets/button.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class CurrentGameStatistics;

class AssignIconButtonEventHandlers : public Component, public IAndroidBackButtonHandler {
public:
    Handle<Button> homeButton;
    Handle<Button> restartButton;
    Handle<Button> statisticsButton;
    Handle<Button> toolboxButton;
    Handle<Button> leaderboardButton;
    Handle<Button> achievementButton;
    Handle<Button> challengeButton;
    Handle<Button> socialShareButton;
    Handle<Button> storeButton;
    Handle<Button> boosterButton;

    /// The finished game's. The buttons work from then on.
    void setCurrentGameStatistics(const Handle<CurrentGameStatistics>& statistics);
    const Handle<CurrentGameStatistics>& currentGameStatistics() const { return currentGameStatistics_; }
    void setButtonHandlers();

    void onHomeButtonClick();
    /// The same mode again.
    void onRestartButtonClick();
    void onChallengeFriendsButtonClick();
    void onSocialShareButtonClick();

    void handleAndroidBackButtonPress() override { onHomeButtonClick(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onStart() override;
    void setScreenChangeButtonHandlerInComponents();
    void setGameServicesButtonHandlerInComponents();
    void setSocialShareButtonHandler();
    void wire(const Handle<Button>& button, Action action) const;
    /// False if Home or Restart has already been chosen, or a menu is on its way in.
    bool leave();

    Handle<CurrentGameStatistics> currentGameStatistics_;
    bool hasLeft_ = false;
};

/// Keeps the challenge-friends controls out of sight.
class ChallengeFriendsButtonVisibility : public Component {
public:
    Handle<Node> challengeFriendsContainerObject;

private:
    void onStart() override;
};

} // namespace bristlow
