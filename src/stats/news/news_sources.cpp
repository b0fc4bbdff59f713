/*
 * Turns the player's figures into single news sentences, or into nothing when a figure is not
 * worth a mention. Each public function fetches its current figure from the statistics,
 * leaderboards, wallet, achievements or proficiency history when called, and keeps no state of its
 * own. Most of the wording passes through a few shared helpers that apply the threshold and fill
 * in the number or the mode.
 */
#include "stats/news/news_sources.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "services/game_services/leaderboard.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/statistics_manager.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

constexpr int GRIDS_MILESTONE = 50;
constexpr int GAMES_MILESTONE = 25;
constexpr int FEWEST_DIAMONDS = 2;
constexpr int LOWEST_PROFICIENCY = 21;
constexpr int SMALLEST_PROFICIENCY_CHANGE = 3;
constexpr int GAMES_PER_PROFICIENCY_POINT = 3;

// StatisticsManager must have its current instance before any news is asked for, as the pointer is
// followed unchecked.
const OverallStatistics& lifetime()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics();
}

// The threshold is inclusive. The format string is typed for an int64_t reference because figure
// is passed to fmt::format as a named variable, and fmt checks the text against that type when
// compiling.
NewsItem figureNews(std::int64_t figure, std::int64_t least, fmt::format_string<std::int64_t&> text)
{
    return figure >= least ? NewsItem(fmt::format(text, figure)) : std::nullopt;
}

NewsItem milestoneNews(int count, int step, fmt::format_string<std::int64_t&> text)
{
    // Rounds down to the last full step: 137 grids with a step of 50 are reported as 100. Below
    // the first step the result is 0, which is less than the step, so nothing is said.
    return figureNews(count - count % step, step, text);
}

/// The mode of each leaderboard on which the player's best is ranked within this range.
std::vector<GAME_MODE> getDifficultyLevelsForRankRange(int minRank, int maxRank)
{
    std::vector<GAME_MODE> modes;
    for (const Leaderboard* board : LeaderboardsManager::getAllLeaderboards()) {
        // On an empty board even nothing comes first, which is no cause for congratulations.
        const auto& best = board->localUserAllTimeHighScore;
        // A board without a stored best is passed over before its value or rank is read. Both ends
        // of the range count.
        if (best && best->value > 0 && best->rank >= minRank && best->rank <= maxRank)
            modes.push_back(board->gameMode);
    }
    return modes;
}

NewsItem rankNews(int minRank, int maxRank, fmt::format_string<std::string> text)
{
    const std::vector<GAME_MODE> modes = getDifficultyLevelsForRankRange(minRank, maxRank);
    if (modes.empty())
        return std::nullopt;
    // When several boards qualify, one is picked at random, so repeated calls can name different
    // modes.
    return fmt::format(text, Settings::getGameModeNameTextString(Random::pick(modes)));
}

struct ProficiencyTrend {
    int older = 0;
    int newer = 0;
};

std::optional<ProficiencyTrend> proficiencyTrend()
{
    // Two groups of three need at least four games. With exactly four, the older point covers
    // games 1 to 3 and the newer one rests on game 4 alone.
    const auto points = ProficiencyTracker::getProficiencyGraphDataPoints(2, GAMES_PER_PROFICIENCY_POINT);
    if (points.size() != 2)
        return std::nullopt;
    // The fractions are dropped here, before any comparison. Averages of 59.9 and 62.0 become 59
    // and 62, a change of 3 that is reported although the real one is 2.1.
    return ProficiencyTrend{static_cast<int>(points[0]), static_cast<int>(points[1])};
}

} // namespace

NewsItem HighScoreNews::getOverAllHighScoreText()
{
    // A least figure of 1 keeps a best score of 0 out of the news.
    return figureNews(lifetime().highestScore(), 1, "Your current Best Score is {}");
}

NewsItem RankNews::getTopOfLeaderboardText()
{
    return rankNews(1, 1, "Congratulations! Your score is at the top of the leaderboard for {} Mode! Excellent Work!");
}

NewsItem RankNews::getTop10RankText()
{
    // Starts at 2 because first place has its own text. The three ranges do not overlap, so one
    // board's rank fits at most one of them.
    return rankNews(2, 10,
                    "Congratulations! You are in the top 10 on the leaderboard for {} Mode! Aim for the Top Spot now!");
}

NewsItem RankNews::getTop100RankText()
{
    return rankNews(
        11, 100, "Congratulations! You are in the top 100 on the leaderboard for {} Mode! Aim for a Top 10 Spot now!");
}

NewsItem RulesDiscoveredNews::getRulesDiscoveredText()
{
    return std::nullopt;
}

NewsItem StatsNews::getGridsCompletedText()
{
    return milestoneNews(lifetime().totalNumGridsCleared(), GRIDS_MILESTONE,
                         "Congratulations! You have successfully solved {}+ grids in the game! Many more to come!");
}

NewsItem StatsNews::getGamesCompletedText()
{
    return milestoneNews(lifetime().totalGamesPlayed(), GAMES_MILESTONE,
                         "Congratulations! You have successfully played {}+ games! Keep playing!");
}

NewsItem DiamondCountNews::getDiamondCountText()
{
    return figureNews(
        InGameCurrencyGlobal::currentCurrencyCount(), FEWEST_DIAMONDS,
        "You have {} Diamonds in the bank. Keep playing to earn more diamonds and make good use of them.");
}

NewsItem ProficiencyNews::getCurrentProficiencyText()
{
    // Uses the newer group's average, so the level too stays unmentioned until there are two
    // groups. An average of 20.9 counts as 20 and falls short of the 21 needed.
    const auto trend = proficiencyTrend();
    return trend ? figureNews(trend->newer, LOWEST_PROFICIENCY, "Your current Proficiency Level stands at : {}%.")
                 : std::nullopt;
}

NewsItem ProficiencyNews::getIncreasedOrDecreasedProficiencyText()
{
    const auto trend = proficiencyTrend();
    // Changes of 1 or 2 points either way are left out. Past this check the two values differ, so
    // the text below the next condition can only mean a fall.
    if (!trend || std::abs(trend->newer - trend->older) < SMALLEST_PROFICIENCY_CHANGE)
        return std::nullopt;
    if (trend->older < trend->newer)
        return fmt::format("Your Proficiency Level has increased from {}% to {}%. Well done!", trend->older,
                           trend->newer);
    return fmt::format("Your Proficiency Level has fallen from {}% to {}%. Keep improving!", trend->older,
                       trend->newer);
}

NewsItem AchievementNews::getAchievementCompletedCountText()
{
    const AchievementManager& achievements = *AchievementManager::currentAchievementManager;
    const auto completed = std::ssize(achievements.getCompletedAchievements());
    // Having them all is tested first, as it would otherwise be reported as a plain count. The
    // check for more than none prevents congratulations when both lists are empty.
    if (completed > 0 && achievements.getIncompletedAchievements().empty())
        return "Wow! Congratulations! You have completed all of the Achievements in the game!";
    // A single completed achievement gives no news, which also spares the text a singular form.
    return figureNews(completed, 2, "You have completed {} achievements till date! Well done and keep going!");
}

} // namespace bristlow
