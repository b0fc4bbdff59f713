// The celebrations that may come between two grids.
#include "character/celebration/high_score_screen_animation.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/util.h"
#include "legacy/aspects/moustache_length.h"
#include "legacy/game/base_game_manager.h"
#include "session/interludes/moustache_length_milestone_notification.h"

namespace bristlow::legacy {
namespace {

constexpr auto HIGH_SCORE_SCREEN = PrefabPaths::HIGH_SCORE_SCREEN_PREFAB_PATH;

} // namespace

// The node is kept in interlude_ until closeInterlude destroys it, so the reference returned is
// good until then.
Node& BaseGameManager::showInterlude(const char* templatePath)
{
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    interlude_ = instantiate(templatePath, node());
    return *interlude_;
}

void BaseGameManager::closeInterlude(bool forceShowGridOnly)
{
    // The old screen goes first, because a further showInterlude would overwrite interlude_ and
    // the node could no longer be reached through it.
    Util::destroyGameObject(interlude_);
    createNextGrid(forceShowGridOnly, 0);
}

bool BaseGameManager::showOwnHighScoreScreenIfNeeded()
{
    // The record is tested before the claim. The other way round, the one claim would be used up
    // in a game that has no record yet.
    if (!isHighScoreAchievedInGame() || !highScores_.claimOwnBest())
        return false;
    showInterlude(HIGH_SCORE_SCREEN).get<HighScoreScreenAnimation>()->setUpScreenForUserHighScore();
    return true;
}

bool BaseGameManager::showFriendScreenIfNeeded()
{
    // While the player is logged out no friend is claimed, so none is marked as celebrated without
    // being shown.
    const auto beaten = edition_.isLoggedIn() ? highScores_.claimFriend(currentGameScore()) : nullptr;
    if (!beaten)
        return false;
    const Node& screen = showInterlude(HIGH_SCORE_SCREEN);
    screen.get<HighScoreScreenAnimation>()->setupScreenForFacebookHighScoreGreaterThanFriend(beaten);
    return true;
}

bool BaseGameManager::showLeaderboardScreenIfNeeded()
{
    const std::optional<TimeScope> scope = highScores_.claimLeaderboard(currentGameScore());
    if (!scope)
        return false;
    showInterlude(HIGH_SCORE_SCREEN).get<HighScoreScreenAnimation>()->setUpScreenForGameServicesHighScore(*scope);
    return true;
}

// Only asks. The flag is set when the screen is shown, so this can be called repeatedly without
// using up the milestone.
bool BaseGameManager::isFullLengthMoustacheMilestoneDue() const
{
    return !isFullLengthMoustacheMilestoneScreenDisplayedOnce_ &&
           moustache().isFullMoustacheGrowthComplete(*currentGameStatistics);
}

void BaseGameManager::showFullLengthMoustacheMilestoneScreen()
{
    // From here on the milestone is no longer due, so the createNextGrid that follows the screen
    // doesn't find it due again.
    isFullLengthMoustacheMilestoneScreenDisplayedOnce_ = true;
    growMoustache(true);
    showInterlude(PrefabPaths::FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH);
}

bool BaseGameManager::showMoustacheMilestoneIfNeeded(bool thenForceShowGridOnly)
{
    const Sequence announcement =
        moustacheLengthMilestoneNotificationController->runMoustacheLengthMilestoneReachedAnimationIfNeeded(
            *currentGameStatistics);
    // An empty sequence means that no milestone was reached, and the game state is left as it was.
    if (!announcement)
        return false;
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    // This announcement is not held in interlude_ and needs no closeInterlude: play goes on by
    // itself when the animation ends.
    whenDone(*this, announcement, [this, thenForceShowGridOnly] { createNextGrid(thenForceShowGridOnly, 0); });
    return true;
}

} // namespace bristlow::legacy
