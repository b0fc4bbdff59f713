/*
 * Picks at most one celebration per call, in a fixed order: the player's own best, then a friend,
 * then a leaderboard. What has been celebrated is remembered in the manager's fields, so a later
 * call moves on to what is left. Showing a screen also changes the game's state, and closing it
 * hands control back to the game manager.
 */
#include "session/interludes/high_score_manager.h"

#include "character/celebration/high_score_screen_animation.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/util/util.h"
#include "services/game_services/leaderboard.h"
#include "services/social/player.h"
#include "session/flow/game_manager_delegator.h"
#include "session/progress/score_manager.h"

#include <array>

namespace bristlow {
namespace {

struct Record {
    TimeScope scope;
    bool (Leaderboard::*isBeatenBy)(std::int64_t score) const;
};

// Ordered from the widest scope to the narrowest, so the search finds the greatest record first.
// The countdown in showLeaderboardScreenIfNeeded() relies on this order and on there being as many
// entries as leaderboardScopesLeft_ starts with.
constexpr std::array RECORDS{
    Record{TimeScope::ALL_TIME, &Leaderboard::isScoreGreaterThanOverallAllTimeScore},
    Record{TimeScope::WEEK, &Leaderboard::isScoreGreaterThanOverallThisWeekScore},
    Record{TimeScope::TODAY, &Leaderboard::isScoreGreaterThanOverallTodayScore},
};

} // namespace

bool DefaultHighScoreManager::showHighScoreScreenIfNeeded()
{
    // Once the player's own best has been celebrated, the flag sends later calls on to the other
    // records, even while the score remains a high score.
    if (isHighScoreScreenDisplayedOnce_ || !ScoreDelegatorManager::manager().isHighScoreAchievedInGame())
        return showFriendScreenIfNeeded() || showLeaderboardScreenIfNeeded();
    isHighScoreScreenDisplayedOnce_ = true;
    showScreen([](HighScoreScreenAnimation& screen) { screen.setUpScreenForUserHighScore(); });
    return true;
}

bool DefaultHighScoreManager::showFriendScreenIfNeeded()
{
    // Null here unless a subclass overrides the check, and the search then goes on to the
    // leaderboards.
    const std::shared_ptr<Player> beatenFriend = isFacebookScoreBettered();
    if (!beatenFriend)
        return false;
    facebookFriendIdsHighScoreBettered_.push_back(beatenFriend->facebookId);
    showScreen([&](HighScoreScreenAnimation& screen) {
        screen.setupScreenForFacebookHighScoreGreaterThanFriend(beatenFriend);
    });
    return true;
}

bool DefaultHighScoreManager::showLeaderboardScreenIfNeeded()
{
    const Leaderboard* leaderboard = LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(
        Settings::currentGameMode, Settings::currentDifficultyLevel());
    const int score = ScoreDelegatorManager::manager().currentGameScore();
    // Without a leaderboard the loop does not run. If the score beats the week's record at place
    // 1, one scope is left, so later calls test all time alone; beating that leaves none.
    for (std::size_t place = 0; leaderboard && place < leaderboardScopesLeft_; ++place) {
        const Record& record = RECORDS.at(place);
        if ((leaderboard->*record.isBeatenBy)(score)) {
            leaderboardScopesLeft_ = place;
            showScreen(
                [&](HighScoreScreenAnimation& screen) { screen.setUpScreenForGameServicesHighScore(record.scope); });
            return true;
        }
    }
    return false;
}

// The callback runs before this returns, so the callers' lambdas may capture their locals by
// reference.
void DefaultHighScoreManager::showScreen(const std::function<void(HighScoreScreenAnimation&)>& setUp)
{
    highScoreScreen_ =
        instantiate(PrefabPaths::HIGH_SCORE_SCREEN_PREFAB_PATH,
                    *HighScoreScreensDelegatorManager::currentDelegatorManager->highScoreScreensParentContainer);
    // A screen without its animation still shows, as it was built.
    if (auto* animation = highScoreScreen_->findComponent<HighScoreScreenAnimation>())
        setUp(*animation);
    // Set whether or not an animation was found, since the screen is up in both cases.
    GameManagerDelegatorManager::manager().setCurrentGameState(GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD);
}

void DefaultHighScoreManager::onHighScoreScreenClose()
{
    // Uses the handle kept by showScreen(). The screen goes first, so the game manager carries on
    // without it.
    Util::destroyGameObject(highScoreScreen_);
    GameManagerDelegatorManager::manager().onExtraNotificationScreenClose();
}

} // namespace bristlow
