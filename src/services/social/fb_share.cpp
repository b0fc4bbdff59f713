/*
 * Sends a score when publishing is already permitted; otherwise, if the post allows it, a dialog
 * asks first and a login follows. The post is copied into the dialog's handlers, because the
 * answer can come after PostScore has returned. Beside this stand a stored count of games without
 * a prompt, and the conversion between a score and the number that is posted.
 */
#include "services/social/fb_share.h"

#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/social_network.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_login.h"

namespace bristlow::FBShare {
namespace {

constexpr const char* CURRENT_GAMES_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY =
    "CURRENT_GAMES_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY";

constexpr int NO_DIGIT = -1;
// Both lookups below read this table. A level with NO_DIGIT has its scores posted as they are, so
// the level cannot be told from the posted number.
constexpr std::pair<DifficultyLevel, int> SCORE_SERIALIZATION_VALUES[] = {
    {DifficultyLevel::KID_EASY, NO_DIGIT},
    {DifficultyLevel::MEDIUM, NO_DIGIT},
    {DifficultyLevel::HARD, NO_DIGIT},
    {DifficultyLevel::DEFAULT, NO_DIGIT},
};

int getAdditionValueForDifficultyLevel(DifficultyLevel wanted)
{
    for (const auto& [level, digit] : SCORE_SERIALIZATION_VALUES)
        if (level == wanted)
            return digit;
    return NO_DIGIT;
}

DifficultyLevel getDifficultyLevelForAdditionValue(int additionValue)
{
    for (const auto& [level, digit] : SCORE_SERIALIZATION_VALUES)
        if (digit == additionValue)
            return level;
    // A last digit runs from 0 to 9 and NO_DIGIT is -1, so while no level has a digit, a lookup by
    // last digit ends here.
    return DifficultyLevel::DEFAULT;
}

void send(const ScorePost& post)
{
    const std::string score = std::to_string(SerializeScoreWithDifficultyLevel(post.score, post.level));
    // Only the flag is kept for the reply. The result is not looked at, so the scores are fetched
    // again after a failed post too.
    services().social->post("/me/scores", {{"score", score}}, [refresh = post.refreshScores](const SocialResult&) {
        if (refresh)
            FacebookManager::currentFacebookManager->requestScores();
    });
}

void askForPermission(const ScorePost& post)
{
    const auto accept = [post] {
        Analytics::markCountEvent(Analytics::FB_PUBLISH_PERMISSIONS_YES_TAP_ANALYTICS_KEY);
        FBLogin::PromptForReadAndPublish([post] {
            FacebookManager::currentFacebookManager->OnLoginComplete();
            // Tested again, since the user can accept in the dialog and still refuse in the login.
            // The manager is told of the login in either case.
            if (FBLogin::HavePublishActions())
                send(post);
        });
    };
    const auto decline = [post] {
        if (post.promptCancelCallback)
            post.promptCancelCallback();
        Analytics::markCountEvent(Analytics::FB_PUBLISH_PERMISSIONS_NO_TAP_ANALYTICS_KEY);
    };
    const std::string title = post.promptTitle.empty() ? localized("fb.postscore.prompt.title") : post.promptTitle;
    DialogManager::currentDialogManager->showDialogBox(title, localized("fb.postscore.prompt.message"), accept,
                                                       decline);
}

} // namespace

// Without the permission, and without leave to ask for it, the post is dropped silently.
void PostScore(const ScorePost& post)
{
    if (FBLogin::HavePublishActions())
        send(post);
    else if (post.allowPromptForPermission)
        askForPermission(post);
}

int currentGamesWithoutPublishPermissionPromptCount()
{
    return preferences().getInt(CURRENT_GAMES_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY);
}

void incrementGamesWithoutPublishPermissionPromptCount(int count)
{
    preferences().setInt(CURRENT_GAMES_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY,
                         currentGamesWithoutPublishPermissionPromptCount() + count);
}

void resetCurrentGamesWithoutPublishPermissionPromptCount()
{
    preferences().setInt(CURRENT_GAMES_WITHOUT_PUBLISH_PERMISSION_PROMPT_COUNT_SAVE_KEY, 0);
}

int SerializeScoreWithDifficultyLevel(int score, DifficultyLevel level)
{
    const int digit = getAdditionValueForDifficultyLevel(level);
    // With a digit of 3, a score of 120 would travel as 1203; with NO_DIGIT it stays 120.
    return digit == NO_DIGIT ? score : score * 10 + digit;
}

DifficultyLevel DeserializeScoreForDifficultyLevel(int facebookScore)
{
    // 1203 gives 3. The remainder takes the sign of the score, so -7 gives -7, and abs makes it 7.
    return getDifficultyLevelForAdditionValue(std::abs(facebookScore % 10));
}

int DeserializeScore(int facebookScore)
{
    // Matches the serializer only while no level has a digit: with one, 1203 would have to become
    // 120 again here.
    return facebookScore;
}

} // namespace bristlow::FBShare
