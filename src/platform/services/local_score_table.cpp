/*
 * Keeps one dated result table for each leaderboard as text in the preferences, and answers score
 * queries from it. reportScore reads the table, inserts the new result and writes back the rows
 * that some period can still show; loadScores reads the same text and filters it by period.
 * Nothing is cached between calls, and both trimming and ranks rely on the best-first order.
 * Answers and screen requests go through nextFrame instead of being given within the call.
 */
#include "platform/services/local_score_table.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace bristlow {
namespace {

constexpr std::array SCOPES{TimeScope::TODAY, TimeScope::WEEK, TimeScope::ALL_TIME};

std::string keyOf(const std::string& leaderboardId)
{
    return "LOCAL_SCORE_TABLE_" + leaderboardId;
}

DateTime startOf(TimeScope scope)
{
    const DateTime today = WallClock::now().startOfDay();
    switch (scope) {
    case TimeScope::TODAY: return today;
    // The weekday difference runs from 0 to 6 days: 2 on a Wednesday, 6 on a Sunday, so a Sunday
    // still belongs to the week that began the Monday before.
    case TimeScope::WEEK: return today - (today.weekday() - std::chrono::Monday);
    case TimeScope::ALL_TIME: break;
    }
    return DateTime::earliest();
}

/// Saved best first, as pairs of a value and its date's ticks.
std::vector<PlatformScore> readTable(const std::string& leaderboardId)
{
    std::istringstream text(preferences().getString(keyOf(leaderboardId)));
    text.imbue(std::locale::classic());
    std::vector<PlatformScore> table;
    // Stops at the first text that is no number and keeps the rows before it; a date out of range
    // drops just its own row.
    for (PlatformScore score{leaderboardId}; text >> score.value >> score.date.ticks;)
        if (score.date >= DateTime::earliest() && score.date <= DateTime::latest())
            table.push_back(score);
    if (!text.eof())
        logWarning("The end of the score table {} cannot be read", leaderboardId);
    return table;
}

/// Leaves out the results that are in no period's top rows: periods only move on, so they never will be.
void writeTable(const std::string& leaderboardId, const std::vector<PlatformScore>& table)
{
    // Each period marks its own first 25 rows, so a result that is 40th overall stays while it is
    // among today's best 25. At most 75 rows remain, fewer where periods share them.
    std::vector<bool> kept(table.size());
    for (const TimeScope scope : SCOPES) {
        const DateTime start = startOf(scope);
        for (std::size_t index = 0, rows = 0; index < table.size() && rows < LocalScoreTable::ROWS_KEPT; ++index) {
            if (table[index].date >= start) {
                kept[index] = true;
                ++rows;
            }
        }
    }
    std::string text;
    for (std::size_t index = 0; index < table.size(); ++index)
        if (kept[index])
            text += fmt::format("{} {}\n", table[index].value, table[index].date.ticks);
    preferences().setString(keyOf(leaderboardId), std::move(text));
}

} // namespace

void LocalScoreTable::authenticate(std::function<void(bool)> done)
{
    nextFrame(*this, [done = std::move(done)] { done(true); });
}

void LocalScoreTable::reportScore(const std::string& leaderboardId, std::int64_t value)
{
    auto table = readTable(leaderboardId);
    // Of equal results, the earlier one stays ahead.
    const auto place = std::ranges::find_if(table, [&](const PlatformScore& score) { return score.value < value; });
    // With 50, 40 and 30 saved, a new 40 goes in before the 30; when no value is lower, `place` is
    // the end.
    table.insert(place, {.leaderboardId = leaderboardId, .value = value, .date = WallClock::now()});
    writeTable(leaderboardId, table);
}

void LocalScoreTable::loadScores(const std::string& leaderboardId, TimeScope scope, int rows,
                                 std::function<void(const ScorePage&)> done)
{
    const DateTime start = startOf(scope);
    ScorePage page;
    for (PlatformScore& score : readTable(leaderboardId)) {
        // Ranks count within the period: with two rows on the page, the next match is third. A
        // full page makes the rank `rows` + 1, which lets nothing more in.
        score.rank = static_cast<int>(page.scores.size()) + 1;
        if (score.date >= start && score.rank <= rows)
            page.scores.push_back(std::move(score));
    }
    if (!page.scores.empty())
        page.localPlayerScore = page.scores.front();
    nextFrame(*this, [done = std::move(done), page = std::move(page)] { done(page); });
}

void LocalScoreTable::showLeaderboard(const std::string& leaderboardId)
{
    nextFrame(*this, [this, leaderboardId] { leaderboardScreenWanted.emit(leaderboardId); });
}

void LocalScoreTable::showAchievements()
{
    nextFrame(*this, [this] { achievementsScreenWanted.emit(); });
}

} // namespace bristlow
