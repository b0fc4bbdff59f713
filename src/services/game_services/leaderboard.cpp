/*
 * Holds the game's leaderboards and finds them by mode and collection or by ID.
 * LeaderboardsManager builds the list once on creation, and the lookups search it through the
 * static handle, handing out pointers into its vector. Before the manager exists the list is empty
 * and the lookups give null. Each leaderboard also keeps its player's last stored best in the
 * preferences, under keys made from its platform ID, and reads it back when constructed.
 */
#include "services/game_services/leaderboard.h"

#include "foundation/settings/build_config.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "services/game_services/game_services_manager.h"

namespace bristlow {
namespace {

using namespace LeaderboardConstants;

constexpr const char* LAST_STORED_ALL_TIME_HIGH_SCORE_VALUE_KEY = "LAST_STORED_ALL_TIME_HIGH_SCORE_VALUE_KEY";
constexpr const char* LAST_STORED_ALL_TIME_HIGH_SCORE_RANK_KEY = "LAST_STORED_ALL_TIME_HIGH_SCORE_RANK_KEY";

// Shared rule of the three comparisons. With a best of 500, a score of 500 gives true and 499
// false; with a best of -1, meaning unknown, a score of 10 gives false.
bool reaches(std::int64_t score, std::int64_t best)
{
    return best > 0 && score >= best;
}

// Returns the first match in list order. The pointer leads into the manager's own vector, so
// changes made through it are seen by all users of that leaderboard.
template <class Predicate>
Leaderboard* findLeaderboard(Predicate matches)
{
    for (Leaderboard* leaderboard : LeaderboardsManager::getAllLeaderboards())
        if (matches(*leaderboard))
            return leaderboard;
    return nullptr;
}

// The comparison is between a std::string and a C string, so it is by content and not by address.
Leaderboard* findInCollection(const char* collectionId, GAME_MODE gameMode)
{
    return findLeaderboard(
        [&](const Leaderboard& board) { return board.gameMode == gameMode && board.leaderboardId == collectionId; });
}

} // namespace

// The stored values are read in the body, after the initialiser list, because getKey() needs the
// platform ID to be in place.
Leaderboard::Leaderboard(GAME_MODE mode, std::string collectionId, std::string gameCenterId, std::string googlePlayId)
    : gameMode(mode), leaderboardId(std::move(collectionId)), gameCenterScoreLeaderboardId(std::move(gameCenterId)),
      googlePlayScoreLeaderboardId(std::move(googlePlayId))
{
    retrieveLastSavedScoreValues();
}

bool Leaderboard::isScoreGreaterThanOverallAllTimeScore(std::int64_t userScore) const
{
    return reaches(userScore, getOverallAllTimeHighScoreValue());
}

bool Leaderboard::isScoreGreaterThanOverallThisWeekScore(std::int64_t userScore) const
{
    return reaches(userScore, getOverallThisWeekHighScoreValue());
}

bool Leaderboard::isScoreGreaterThanOverallTodayScore(std::int64_t userScore) const
{
    return reaches(userScore, getOverallTodayHighScoreValue());
}

// Does nothing until the local user's all-time best is known, so an earlier stored value is not
// overwritten by an empty one.
void Leaderboard::saveLatestScoreValues()
{
    if (!localUserAllTimeHighScore)
        return;
    PlayerPrefsX::SetLong(getKey(LAST_STORED_ALL_TIME_HIGH_SCORE_VALUE_KEY), localUserAllTimeHighScore->value);
    ZPlayerPrefs::SetInt(getKey(LAST_STORED_ALL_TIME_HIGH_SCORE_RANK_KEY), localUserAllTimeHighScore->rank);
    ZPlayerPrefs::Save();
    // Reads the values back so that lastStoredAllTimeHighScore matches what was just written.
    retrieveLastSavedScoreValues();
}

void Leaderboard::retrieveLastSavedScoreValues()
{
    // The rank tells whether anything was stored: below 1 the value is not read and the field
    // stays as it was.
    if (const int rank = ZPlayerPrefs::GetInt(getKey(LAST_STORED_ALL_TIME_HIGH_SCORE_RANK_KEY)); rank >= 1)
        lastStoredAllTimeHighScore = {PlayerPrefsX::GetLong(getKey(LAST_STORED_ALL_TIME_HIGH_SCORE_VALUE_KEY)), rank};
}

// For a platform ID "abc" and the suffix "X" the key is "abc_X". Changing the ID of a leaderboard
// therefore leaves its earlier stored values unread.
std::string Leaderboard::getKey(const char* suffix) const
{
    return GameServicesManager::getGameServicesScoreLeaderboardId(*this) + "_" + suffix;
}

void LeaderboardsManager::onCreate()
{
    currentleaderboardsManager = this;
    // The order matters: LocalScoresScreen matches its tabs to this list by index, score first and
    // grids second. The vector must not grow or shrink later, since pointers to its elements are
    // handed out.
    allLeaderboards_ = {
        {GAME_MODE::STORY_MODE, DEFAULT_SCORE_LEADERBOARDS_COLLECTION_ID, DEFAULT_QBR_ZESTRUN_SCORE_GC_LEADERBOARD_ID,
         BuildConfig::text("leaderboards/storyScore")},
        {GAME_MODE::STORY_MODE, DEFAULT_NUM_GRIDS_LEADERBOARDS_COLLECTION_ID,
         DEFAULT_QBR_ZESTRUN_NUM_GRIDS_GC_LEADERBOARD_ID, BuildConfig::text("leaderboards/storyGrids")},
    };
}

// Builds a new vector of pointers per call; the leaderboards themselves are not copied.
std::vector<Leaderboard*> LeaderboardsManager::getAllLeaderboards()
{
    std::vector<Leaderboard*> all;
    if (currentleaderboardsManager)
        for (Leaderboard& leaderboard : currentleaderboardsManager->allLeaderboards_)
            all.push_back(&leaderboard);
    return all;
}

// The level is ignored, so all difficulties of a mode get the same leaderboard.
Leaderboard* LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(GAME_MODE gameMode,
                                                                                   DifficultyLevel /*level*/)
{
    return findInCollection(DEFAULT_SCORE_LEADERBOARDS_COLLECTION_ID, gameMode);
}

Leaderboard* LeaderboardsManager::getNumGridsLeaderboardForGameModeAndDifficultyLevel(GAME_MODE gameMode,
                                                                                      DifficultyLevel /*level*/)
{
    return findInCollection(DEFAULT_NUM_GRIDS_LEADERBOARDS_COLLECTION_ID, gameMode);
}

Leaderboard* LeaderboardsManager::getLeaderboardForLeaderboardId(const std::string& leaderboardId)
{
    return findLeaderboard([&](const Leaderboard& board) { return board.leaderboardId == leaderboardId; });
}

// An empty ID matches nothing; without that test it would find the first leaderboard whose own
// platform ID is empty.
Leaderboard* LeaderboardsManager::getLeaderboardForGameServicesLeaderboardId(const std::string& leaderboardId)
{
    return findLeaderboard([&](const Leaderboard& board) {
        return !leaderboardId.empty() && GameServicesManager::getGameServicesScoreLeaderboardId(board) == leaderboardId;
    });
}

} // namespace bristlow
