/*
 * Works from the best story score in the saved statistics, which is why the game has to be saved
 * first. With permission to publish it posts a score that matches that best; without it, it counts
 * games until a prompt is due.
 */
#include "legacy/game/score_posting.h"

#include "services/social/fb_login.h"
#include "services/social/fb_share.h"
#include "stats/statistics_manager.h"

namespace bristlow::legacy {
namespace {

constexpr int MIN_GAMES_PLAYED = 2;
constexpr int GAMES_BETWEEN_PROMPTS_LOGGED_IN = 5;
constexpr int GAMES_BETWEEN_PROMPTS_LOGGED_OUT = 10;
constexpr int MIN_SCORE_FOR_A_PROMPT = 201;

} // namespace

void attemptToPostScoreOnFacebook(int gameScore, bool isLoggedIn)
{
    const auto* story = StatisticsManager::currentStatisticsManager->getStatisticsForGameMode(GAME_MODE::STORY_MODE);
    if (!story || story->highestScore() < 1 || story->totalGamesPlayed() < MIN_GAMES_PLAYED)
        return;
    FBShare::ScorePost post{.score = static_cast<int>(story->highestScore()),
                            .level = story->getDifficultyLevelForHighestScore(),
                            .refreshScores = true};
    if (FBLogin::HavePublishActions()) {
        // Equal to the saved best means that this game set the record or matched it.
        if (post.score == gameScore)
            FBShare::PostScore(post);
        return;
    }

    const int gamesToWait = isLoggedIn ? GAMES_BETWEEN_PROMPTS_LOGGED_IN : GAMES_BETWEEN_PROMPTS_LOGGED_OUT;
    // Logged in with a count of 4, a game raises it to 5 and shows no prompt. The next game
    // prompts if it scores 201 or more; with less it is counted too, and the prompt waits for a
    // better game.
    if (FBShare::currentGamesWithoutPublishPermissionPromptCount() < gamesToWait ||
        gameScore < MIN_SCORE_FOR_A_PROMPT) {
        FBShare::incrementGamesWithoutPublishPermissionPromptCount(1);
        return;
    }
    post.allowPromptForPermission = true;
    // What is posted is the saved best, which may be higher than this game's score.
    FBShare::PostScore(post);
    FBShare::resetCurrentGamesWithoutPublishPermissionPromptCount();
}

} // namespace bristlow::legacy
