// Posts the player's best score to the social network, asking for the permission where needed.
#pragma once

#include "engine/core/signal.h"
#include "foundation/settings/game_mode.h"

namespace bristlow::FBShare {

struct ScorePost {
    int score = 0;
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel level = DifficultyLevel::DEFAULT;
    bool allowPromptForPermission = false;
    /// Fetches the friends' scores afterwards.
    bool refreshScores = false;
    Action promptCancelCallback;
    /// Empty for the usual one.
    std::string promptTitle;
};
void PostScore(const ScorePost& post);

int currentGamesWithoutPublishPermissionPromptCount();
void incrementGamesWithoutPublishPermissionPromptCount(int count);
void resetCurrentGamesWithoutPublishPermissionPromptCount();

// The network keeps one number a player, whose last digit could carry the difficulty. No level has a digit yet,
// so scores travel unchanged.
int SerializeScoreWithDifficultyLevel(int score, DifficultyLevel level);
DifficultyLevel DeserializeScoreForDifficultyLevel(int facebookScore);
int DeserializeScore(int facebookScore);

} // namespace bristlow::FBShare
