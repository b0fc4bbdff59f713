// One row of the friends' leaderboard.
#pragma once

#include "engine/draw/panel.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "services/social/player.h"

namespace bristlow {

class ProfilePicture;

class LeaderboardUIElement : public Component {
public:
    Handle<Label> nameTextGUI;
    Handle<Label> rankTextGUI;
    Handle<Label> scoreTextGUI;
    /// Names the game mode.
    Handle<Label> difficultyLevelTextGUI;
    Handle<ProfilePicture> profileImage;
    Handle<Node> alternatePicture;
    std::vector<Handle<Graphic>> mainColorGraphics;
    std::vector<Handle<Graphic>> textColorAdditionalGraphics;
    Handle<Panel> borderRect;
    /// Only on a friend's row.
    Handle<Button> challengeButton;

    const std::shared_ptr<Player>& player() const { return player_; }
    void setPlayer(std::shared_ptr<Player> player);

private:
    void onStart() override;
    void setupUIElements();
    void OnChallengeFriendButtonClick();

    std::shared_ptr<Player> player_;
};

/// Looks best at about 660 by 140 units.
LeaderboardUIElement& buildLeaderboardRow(Node& parent, const Anchors& anchors, bool withChallengeButton);

} // namespace bristlow
