// The platform's game services: sign-in, leaderboards and achievements.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/signal.h"

#include <optional>
#include <string>

namespace bristlow {

enum class TimeScope { TODAY = 0, WEEK = 1, ALL_TIME = 2 };

struct PlatformScore {
    std::string leaderboardId;
    std::int64_t value = 0;
    /// 1 is the top.
    int rank = 0;
    /// In local time.
    DateTime date;
};

struct ScorePage {
    /// Best first. Empty when the load failed.
    std::vector<PlatformScore> scores;
    std::optional<PlatformScore> localPlayerScore;
};

class ScoreService {
public:
    virtual ~ScoreService() = default;

    virtual void authenticate(std::function<void(bool success)> done) = 0;
    virtual bool isAuthenticated() const = 0;
    /// Whether others' scores are on the board too. On a board of one player's own, every best is his and he is
    /// always first, which says nothing.
    virtual bool isShared() const = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t value) = 0;
    virtual void reportProgress(const std::string& achievementId, float percent) = 0;
    virtual void loadScores(const std::string& leaderboardId, TimeScope scope, int rows,
                            std::function<void(const ScorePage&)> done) = 0;
    /// All of them when the id is empty.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;

    // A service without screens of its own asks the game for them.
    Signal<const std::string&> leaderboardScreenWanted;
    Signal<> achievementsScreenWanted;
};

} // namespace bristlow
