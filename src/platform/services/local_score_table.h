// The desktop's game services: a dated table of this computer's results, kept in the save file.
#pragma once

#include "engine/ports/services/score_service.h"

namespace bristlow {

class LocalScoreTable : public ScoreService, public Trackable {
public:
    /// For each period; a result that is not among these is forgotten.
    static constexpr std::size_t ROWS_KEPT = 25;

    void authenticate(std::function<void(bool)> done) override;
    bool isAuthenticated() const override { return true; }
    bool isShared() const override { return false; }
    void reportScore(const std::string& leaderboardId, std::int64_t value) override;
    /// The game keeps its own achievements.
    void reportProgress(const std::string& /*achievementId*/, float /*percent*/) override {}
    /// A week begins on Monday.
    void loadScores(const std::string& leaderboardId, TimeScope scope, int rows,
                    std::function<void(const ScorePage&)> done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;
};

} // namespace bristlow
