// Celebrates a new high score, which it spells in blocks. Call one of the three set-ups before it starts.
#pragma once

#include "character/celebration/celebration_screen.h"
#include "engine/ports/services/score_service.h"

namespace bristlow {

class FallingGridBlocksAnimation;
class Label;
class LeaderboardUIElement;
class Player;

class HighScoreScreenAnimation : public CelebrationScreen {
public:
    Handle<Label> highScoreTextDisplayGUI;
    Handle<Node> highScoreGridBlocksParent;
    Handle<Node> gameServicesDisplayParent;
    Handle<LeaderboardUIElement> leaderboardUIElement;
    Handle<FallingGridBlocksAnimation> fallingGridBlocksAnimation;

    void setUpScreenForUserHighScore() const;
    void setUpScreenForGameServicesHighScore(TimeScope timeScope) const;
    /// Without a friend, only the headline.
    void setupScreenForFacebookHighScoreGreaterThanFriend(std::shared_ptr<Player> beatenFriend) const;

    /// Square cells, centred, as large as fit. A bump runs along them.
    void createHighScoreGridBlocks(int highScore);

private:
    void celebrate() override;
    void close(IRunningGame& game) override;
    void showBelowScore(const Node* detail) const;
};

Node& buildHighScoreScreen(Node& parent);

} // namespace bristlow
