/*
 * Counts a session when the component is created, then adds up the time and the games played while
 * it lives. The static handle lets a starting game report itself without knowing the component.
 */
#include "stats/counters/session_statistics.h"

#include "engine/core/time.h"
#include "foundation/storage/z_player_prefs.h"
#include "stats/statistics_save_keys.h"
#include "stats/tally.h"

namespace bristlow {

void SessionStatistics::onCreate()
{
    currentSessionStatistics = this;
    // Includes this session: 7 saved sessions make it 8, which is stored straight away.
    totalNumSessionsTillDateIncludingCurrent = addWithoutOverflow(retrieveTotalSessionsCountTillDate(), 1);
    saveTotalSessionsCountTillDate();
}

void SessionStatistics::onUpdate()
{
    totalSecondsInCurrentSession += Time::delta();
}

void SessionStatistics::markNewGameStarted()
{
    // Without a session component the game simply goes uncounted.
    if (currentSessionStatistics)
        ++currentSessionStatistics->numGamesInCurrentSession;
}

int SessionStatistics::retrieveTotalSessionsCountTillDate()
{
    return ZPlayerPrefs::GetInt(StatisticsSaveKeys::TOTAL_NUM_SESSIONS);
}

void SessionStatistics::saveTotalSessionsCountTillDate() const
{
    ZPlayerPrefs::SetInt(StatisticsSaveKeys::TOTAL_NUM_SESSIONS, totalNumSessionsTillDateIncludingCurrent);
}

} // namespace bristlow
