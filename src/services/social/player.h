// Someone on the friends' leaderboard.
#pragma once

#include "engine/core/handle.h"
#include "engine/draw/mesh.h"
#include "foundation/settings/game_mode.h"

#include <string>

namespace bristlow {

class Player : public Trackable {
public:
    /// Empty for the player of this machine.
    std::string facebookId;
    /// Plain text, as the network gave it.
    std::string firstName;
    std::string lastName;
    int rank = -1;
    DifficultyLevel levelForHighScore = DifficultyLevel::DEFAULT;
    GAME_MODE gameModeForHighScore = GAME_MODE::STORY_MODE;
    std::shared_ptr<const Bitmap> profilePic;
    std::string profilePicImageURl;
    bool isFakePlayer = false;

    /// -1 for none.
    int score() const { return score_; }
    /// A player with a score will be shown, so this also asks for the picture.
    void setScore(int score);
    void fetchProfileImage(bool forceFetch);
    /// The higher score, then a real player, then the first name.
    bool ranksAbove(const Player& other) const;

private:
    int score_ = -1;
};

using Players = std::vector<std::shared_ptr<Player>>;

} // namespace bristlow
