/*
 * Links the game's leaderboards with the platform's game services: it reports results, fetches
 * best scores into the Leaderboard objects, and passes on sign-in, achievements and challenges.
 * Fetching many leaderboards works as a chain, in which the reply to one request starts the next.
 * fetchedLeaderboards_ and refreshedLeaderboards_ remember how far each chain has come. An empty
 * platform id stands for no leaderboard, and the methods test for it before they ask the service
 * for anything.
 */
#include "services/game_services/bristlow_game_services.h"

#include "foundation/settings/settings.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

// Ties a time span to the two Leaderboard fields that hold its scores. With pointers to members,
// storeBests can serve each span with the same code.
struct Period {
    TimeScope scope;
    std::optional<PlatformScore> Leaderboard::*overall;
    std::optional<PlatformScore> Leaderboard::*localUser;
};

/// In the order they are refreshed.
constexpr std::array<Period, 3> PERIODS{{
    {TimeScope::ALL_TIME, &Leaderboard::overallAllTimeHighScore, &Leaderboard::localUserAllTimeHighScore},
    {TimeScope::TODAY, &Leaderboard::overallTodayHighScore, &Leaderboard::localUserTodayHighScore},
    {TimeScope::WEEK, &Leaderboard::overallThisWeekHighScore, &Leaderboard::localUserThisWeekHighScore},
}};

/// Empty without a leaderboard.
std::string platformIdOf(const Leaderboard* leaderboard)
{
    return leaderboard ? GameServicesManager::getGameServicesScoreLeaderboardId(*leaderboard) : std::string();
}

std::string scoreLeaderboardId(GAME_MODE gameMode, DifficultyLevel level)
{
    return platformIdOf(LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(gameMode, level));
}

/// The first score leaderboard not yet in `visited`, which it joins; empty when none is left.
std::string visitNextLeaderboard(std::set<std::string>& visited)
{
    // Starts from the first pair of mode and level on each call and passes over those already in
    // the set. insert().second is true only for a new id, so two pairs that share an id are
    // visited once.
    for (const GAME_MODE mode : EnumHelper::getAllEnumValues<GAME_MODE>())
        for (const DifficultyLevel level : EnumHelper::getAllEnumValues<DifficultyLevel>())
            if (std::string id = scoreLeaderboardId(mode, level); !id.empty() && visited.insert(id).second)
                return id;
    return {};
}

void storeBests(const Period& period, const ScorePage& page)
{
    // The first score on the page is taken as the best, which relies on the page being sorted from
    // the top.
    const std::optional<PlatformScore> top = page.scores.empty() ? std::nullopt : std::optional(page.scores.front());
    // Either score can tell which leaderboard the page belongs to. With neither there is nothing
    // to store.
    const auto& any = top ? top : page.localPlayerScore;
    Leaderboard* leaderboard =
        any ? LeaderboardsManager::getLeaderboardForGameServicesLeaderboardId(any->leaderboardId) : nullptr;
    // A score missing from the page leaves the stored one as it was, so an empty reply does not
    // wipe an earlier result.
    if (leaderboard && top)
        leaderboard->*period.overall = top;
    if (leaderboard && page.localPlayerScore)
        leaderboard->*period.localUser = page.localPlayerScore;
}

Highest<std::int64_t> savedBest()
{
    // The statistics manager must exist by the time this is called.
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics().getHighestScoreOverall();
}

} // namespace

void BristlowGameServices::gameOver(const CurrentGameStatistics& currentGameStatistics)
{
    const GAME_MODE mode = currentGameStatistics.currentGameMode;
    const DifficultyLevel level = currentGameStatistics.difficultyLevel;
    // Grids and score have leaderboards of their own, and one can be missing without holding back
    // the other.
    if (const auto id =
            platformIdOf(LeaderboardsManager::getNumGridsLeaderboardForGameModeAndDifficultyLevel(mode, level));
        !id.empty())
        gameServices_->reportHighScoreToGameServices(id, currentGameStatistics.numGridsCleared());
    if (const auto id = scoreLeaderboardId(mode, level); !id.empty()) {
        gameServices_->reportHighScoreToGameServices(id, currentGameStatistics.totalScore());
        // Asked for straight after the report, without waiting for an answer to it. The empty
        // action means that nothing follows the refresh.
        refreshAllOverallHighScoresForLeaderboard(id, {});
    }
}

void BristlowGameServices::showCurrentGameHighScoreLeaderboardUI()
{
    // Goes by the mode and level in the settings at this moment, not by those of the last finished
    // game.
    if (const auto id = scoreLeaderboardId(Settings::currentGameMode, Settings::currentDifficultyLevel()); !id.empty())
        gameServices_->showLeaderboard(id);
}

void BristlowGameServices::challengeFriendsWithLesserScore()
{
    // The best score overall decides which mode and level the challenge is for.
    const auto best = savedBest();
    challengeFriendsWithLesserScore(best.gameMode, best.difficultyLevel);
}

void BristlowGameServices::challengeFriendsWithLesserScore(GAME_MODE gameMode, DifficultyLevel level)
{
    const std::string id = scoreLeaderboardId(gameMode, level);
    const auto* statistics =
        StatisticsManager::currentStatisticsManager->getStatisticsForGameModeAndDifficultyLevel(gameMode, level);
    // With no game played there is no score for friends to beat, so no challenge goes out.
    if (!id.empty() && statistics && statistics->totalGamesPlayed() > 0)
        gameServices_->challengeFriendsWithLesserScore(id, static_cast<int>(statistics->highestScore()), {});
}

void BristlowGameServices::reportAchievementToGameServices(const std::string& achievementID, float percentComplete,
                                                           bool showsCompletionBanner)
{
    gameServices_->reportAchievementToGameServices(achievementID, percentComplete, showsCompletionBanner);
}

void BristlowGameServices::authenticateLocalPlayer(std::function<void(bool)> onAuthenticationCallback)
{
    gameServices_->authenticateLocalPlayer(std::move(onAuthenticationCallback));
}

void BristlowGameServices::fetchCurrentHighScoresInGameServices()
{
    // Each id is added to the set before its request is sent, and this method never takes one out.
    // A later call therefore goes on with what is left and does not ask again for a leaderboard
    // whose fetch failed.
    const std::string id = visitNextLeaderboard(fetchedLeaderboards_);
    if (id.empty())
        return;
    gameServices_->fetchLocalUserAllTimeHighScoreFromGameServices(id, [this, id](std::int64_t value, bool success) {
        // The leaderboard is looked up again by id when the reply comes. A failed fetch stores
        // nothing, but the chain still moves on to the next one.
        if (Leaderboard* leaderboard = LeaderboardsManager::getLeaderboardForGameServicesLeaderboardId(id);
            leaderboard && success)
            GameServicesManager::setGameServicesScoreLeaderboardFetchedHighScore(*leaderboard, value);
        fetchCurrentHighScoresInGameServices();
    });
}

void BristlowGameServices::refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(Action onCompletion)
{
    // Each round refreshes one leaderboard over its time spans, and the end of that round calls
    // this method again. onCompletion is copied from round to round and runs once, after the last.
    if (const std::string id = visitNextLeaderboard(refreshedLeaderboards_); !id.empty()) {
        refreshAllOverallHighScoresForLeaderboard(
            id, [this, onCompletion] { refreshAllLocalUserAndOverallHighScoresForAllLeaderboards(onCompletion); });
        return;
    }
    // Cleared before onCompletion runs, so that the action can itself start a full refresh and not
    // find every leaderboard already visited.
    refreshedLeaderboards_.clear();
    if (onCompletion)
        onCompletion();
}

void BristlowGameServices::refreshAllOverallHighScoresForLeaderboard(const std::string& leaderboardID,
                                                                     Action onCompletion)
{
    refreshFromPeriod(0, leaderboardID, onCompletion);
}

void BristlowGameServices::refreshFromPeriod(std::size_t period, const std::string& leaderboardID,
                                             const Action& onCompletion)
{
    // The index one past the end closes the chain: the calls go 0, 1, 2, and then 3 only runs
    // onCompletion.
    if (period == PERIODS.size()) {
        if (onCompletion)
            onCompletion();
        return;
    }
    // The lambda copies the id and the action, because the reply can come after this call has
    // returned and references to them would no longer be valid.
    gameServices_->fetchBestScoreFromGameServices(leaderboardID, PERIODS[period].scope,
                                                  [=, this](const ScorePage& page) {
                                                      storeBests(PERIODS[period], page);
                                                      // Goes on even if the page was empty, or the refresh
                                                      // would stop here and onCompletion would never run.
                                                      refreshFromPeriod(period + 1, leaderboardID, onCompletion);
                                                  });
}

void BristlowGameServices::reportHighScoresToOnlineGameServiceIfNecessary()
{
    const auto best = savedBest();
    const Leaderboard* leaderboard =
        LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(best.gameMode, best.difficultyLevel);
    if (!leaderboard)
        return;
    const std::int64_t fetched = GameServicesManager::getGameServicesScoreLeaderboardFetchedHighScore(*leaderboard);
    // A negative fetched score gives nothing to compare with and stops the report. With a saved
    // best of 500, a fetched 300 leads to a report of 500, while a fetched 500 or -1 leads to
    // none.
    if (fetched >= 0 && fetched < best.value)
        gameServices_->reportHighScoreToGameServices(platformIdOf(leaderboard), best.value);
}

} // namespace bristlow
