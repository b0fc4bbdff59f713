/*
 * Decides which record celebrations are due, and remembers those it has handed out. A claim tests
 * and notes in one step, so a caller that claims without showing the screen loses that celebration
 * for the life of the object. The two queries note nothing. Leaderboard scores are compared for
 * the mode and difficulty set at the time of the call, while the memory is shared by all of them.
 */
#include "legacy/game/high_score_screens.h"

#include "foundation/settings/settings.h"
#include "services/game_services/leaderboard.h"
#include "services/social/facebook_manager.h"
#include "stats/statistics_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bristlow::legacy {
namespace {

/// Widest first.
constexpr std::array SCOPES{TimeScope::ALL_TIME, TimeScope::WEEK, TimeScope::TODAY};

bool beats(int score, TimeScope scope)
{
    const Leaderboard* board = LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(
        Settings::currentGameMode, Settings::currentDifficultyLevel());
    // Without a leaderboard for this mode and difficulty, no score counts as a record.
    if (!board)
        return false;
    if (scope == TimeScope::ALL_TIME)
        return board->isScoreGreaterThanOverallAllTimeScore(score);
    return scope == TimeScope::WEEK ? board->isScoreGreaterThanOverallThisWeekScore(score)
                                    : board->isScoreGreaterThanOverallTodayScore(score);
}

} // namespace

bool HighScoreScreens::claimOwnBest()
{
    return !std::exchange(isHighScoreScreenDisplayedOnce_, true);
}

std::shared_ptr<Player> HighScoreScreens::claimFriend(int score)
{
    const std::int64_t ownBest = StatisticsManager::currentStatisticsManager->getOverAllStatistics().highestScore();
    for (const std::shared_ptr<Player>& player : FacebookManager::currentFacebookManager->getSortedFriendsScore()) {
        // Stopping here relies on the friends being sorted from the highest score down.
        if (player->score() <= ownBest)
            break;
        // With an own best of 50, friends at 90, 70 and 40 and a score of 80, the friend at 70 is
        // claimed. The same call again gives null, as that id is already in the set. A friend
        // without an id can't be remembered and is passed over.
        if (player->score() < score && !player->facebookId.empty())
            return facebookFriendIdsHighScoreBettered_.insert(player->facebookId).second ? player : nullptr;
    }
    return nullptr;
}

std::optional<TimeScope> HighScoreScreens::claimLeaderboard(int score)
{
    for (const TimeScope scope : SCOPES) {
        // After WEEK has been celebrated, ALL_TIME can still be claimed but TODAY can't. All three
        // are therefore shown only if they come in the order TODAY, WEEK, ALL_TIME.
        if (scopesShown_.contains(scope))
            break;
        if (beats(score, scope)) {
            scopesShown_.insert(scope);
            return scope;
        }
    }
    return std::nullopt;
}

bool HighScoreScreens::isAnyLeaderboardScoreBeaten(int score) const
{
    return scopesShown_.size() < SCOPES.size() &&
           std::ranges::any_of(SCOPES, [score](TimeScope scope) { return beats(score, scope); });
}

bool HighScoreScreens::isAtleastOneHighScoreScreenDisplayedOnce() const
{
    return isHighScoreScreenDisplayedOnce_ || !facebookFriendIdsHighScoreBettered_.empty() || !scopesShown_.empty();
}

} // namespace bristlow::legacy
