// One leaderboard of the game services, with the best scores last fetched from it.
#pragma once

#include "engine/ports/services/score_service.h"
#include "engine/scene/component.h"
#include "foundation/settings/game_mode.h"

namespace bristlow {

namespace LeaderboardConstants {
inline constexpr const char* DEFAULT_SCORE_LEADERBOARDS_COLLECTION_ID = "DEFAULT_SCORE_LEADERBOARDS_COLLECTION_ID";
inline constexpr const char* DEFAULT_NUM_GRIDS_LEADERBOARDS_COLLECTION_ID =
    "DEFAULT_NUM_GRIDS_LEADERBOARDS_COLLECTION_ID";
inline constexpr const char* DEFAULT_QBR_ZESTRUN_SCORE_GC_LEADERBOARD_ID =
    "DEFAULT_QBR_ZESTRUN_SCORE_GC_LEADERBOARD_ID";
inline constexpr const char* DEFAULT_QBR_ZESTRUN_NUM_GRIDS_GC_LEADERBOARD_ID =
    "DEFAULT_QBR_ZESTRUN_NUM_GRIDS_GC_LEADERBOARD_ID";
} // namespace LeaderboardConstants

struct GameScore {
    std::int64_t scoreValue = 0;
    int rank = 0;
};

class Leaderboard {
public:
    static constexpr std::int64_t NO_SCORE = -1;

    Leaderboard(GAME_MODE mode, std::string collectionId, std::string gameCenterId, std::string googlePlayId);

    GAME_MODE gameMode;
    /// The collection it belongs to.
    std::string leaderboardId;
    std::string gameCenterScoreLeaderboardId;
    std::string googlePlayScoreLeaderboardId;
    std::int64_t gameCenterCurrentHighScore = NO_SCORE;
    std::int64_t googlePlayCurrentHighScore = NO_SCORE;
    std::optional<PlatformScore> localUserAllTimeHighScore;
    std::optional<PlatformScore> localUserThisWeekHighScore;
    std::optional<PlatformScore> localUserTodayHighScore;
    std::optional<PlatformScore> overallAllTimeHighScore;
    std::optional<PlatformScore> overallThisWeekHighScore;
    std::optional<PlatformScore> overallTodayHighScore;
    std::optional<GameScore> lastStoredAllTimeHighScore;

    // Kept by design: nothing in the game calls it.
    std::int64_t getLocalUserAllTimeHighScoreValue() const { return valueOf(localUserAllTimeHighScore); }
    // Kept by design: nothing in the game calls it.
    std::int64_t getLocalUserThisWeekHighScoreValue() const { return valueOf(localUserThisWeekHighScore); }
    // Kept by design: nothing in the game calls it.
    std::int64_t getLocalUserTodayHighScoreValue() const { return valueOf(localUserTodayHighScore); }
    std::int64_t getOverallAllTimeHighScoreValue() const { return valueOf(overallAllTimeHighScore); }
    std::int64_t getOverallThisWeekHighScoreValue() const { return valueOf(overallThisWeekHighScore); }
    std::int64_t getOverallTodayHighScoreValue() const { return valueOf(overallTodayHighScore); }

    // Drawing level counts. A best that is unknown, or 0, cannot be reached.
    bool isScoreGreaterThanOverallAllTimeScore(std::int64_t userScore) const;
    bool isScoreGreaterThanOverallThisWeekScore(std::int64_t userScore) const;
    bool isScoreGreaterThanOverallTodayScore(std::int64_t userScore) const;

    // Kept by design: nothing in the game calls it.
    void saveLatestScoreValues();
    void retrieveLastSavedScoreValues();

private:
    static std::int64_t valueOf(const std::optional<PlatformScore>& score) { return score ? score->value : NO_SCORE; }
    std::string getKey(const char* suffix) const;
};

/// Only story mode has leaderboards, shared by all difficulty levels. A lookup that finds none gives null.
class LeaderboardsManager : public Component {
public:
    static inline Handle<LeaderboardsManager> currentleaderboardsManager;

    static std::vector<Leaderboard*> getAllLeaderboards();
    static Leaderboard* getScoreLeaderboardForGameModeAndDifficultyLevel(GAME_MODE gameMode, DifficultyLevel level);
    static Leaderboard* getNumGridsLeaderboardForGameModeAndDifficultyLevel(GAME_MODE gameMode, DifficultyLevel level);
    // Kept by design: nothing in the game calls it.
    static Leaderboard* getLeaderboardForLeaderboardId(const std::string& leaderboardId);
    static Leaderboard* getLeaderboardForGameServicesLeaderboardId(const std::string& leaderboardId);

private:
    void onCreate() override;

    std::vector<Leaderboard> allLeaderboards_;
};

} // namespace bristlow
