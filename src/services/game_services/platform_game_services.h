// The thin adapter over the platform's game services. Without an id, or before the player has signed in,
// a report is dropped and a load answers at once, with nothing. A board without other players has no bests to load.
#pragma once

#include "engine/ports/services/score_service.h"

namespace bristlow {

// What the game may ask of a platform's game services. Results come back through callbacks, which
// may run before the call returns, so a caller must have its own state ready first.
class IGameServices {
public:
    using Id = const std::string&;
    using HighScoreCallback = std::function<void(std::int64_t value, bool success)>;
    using BestScoresCallback = std::function<void(const ScorePage&)>;

    virtual ~IGameServices() = default;

    virtual bool isGameServicesEnabled() const = 0;
    // The callback gets the result of this attempt, which also decides whether later requests are
    // let through.
    virtual void authenticateLocalPlayer(std::function<void(bool success)> onAuthenticationCallback) = 0;
    /// All of them when the id is empty.
    virtual void showLeaderboard(Id leaderboardIdentifier) = 0;
    virtual void showAchievements() = 0;
    // An empty id makes this a no-op, as does a player who is not signed in. Nothing is queued for
    // a later sign-in.
    virtual void reportHighScoreToGameServices(Id leaderboardIdentifier, std::int64_t highScore) = 0;
    virtual void reportAchievementToGameServices(Id achievementID, float percentComplete,
                                                 bool showsCompletionBanner) = 0;
    virtual void challengeFriendsWithLesserScore(Id leaderboardIdentifier, int highScore,
                                                 const std::string& challengeMessage) = 0;
    // The value has a meaning only when success is true: a failed fetch can carry -1 or 0.
    virtual void fetchLocalUserAllTimeHighScoreFromGameServices(Id leaderboardIdentifier,
                                                                HighScoreCallback highScoreCallback) = 0;
    // An empty page can mean that the board was not asked at all, so it does not prove that nobody
    // has a score.
    virtual void fetchBestScoreFromGameServices(Id leaderboardIdentifier, TimeScope timeScope,
                                                BestScoresCallback highScoreRetrievedCallback) = 0;
};

// Holds the rules that do not depend on the platform. A subclass adds the two notices and the
// challenges. Being Trackable lets it bind its pending callbacks to its own lifetime.
class BaseGameServices : public IGameServices, public Trackable {
public:
    bool isGameServicesEnabled() const override;
    void authenticateLocalPlayer(std::function<void(bool success)> onAuthenticationCallback) override;
    void showLeaderboard(Id leaderboardIdentifier) override;
    void showAchievements() override;
    void reportHighScoreToGameServices(Id leaderboardIdentifier, std::int64_t highScore) override;
    void reportAchievementToGameServices(Id achievementID, float percentComplete, bool showsCompletionBanner) override;
    void fetchLocalUserAllTimeHighScoreFromGameServices(Id leaderboardIdentifier,
                                                        HighScoreCallback highScoreCallback) override;
    void fetchBestScoreFromGameServices(Id leaderboardIdentifier, TimeScope timeScope,
                                        BestScoresCallback highScoreRetrievedCallback) override;

protected:
    // Called instead of opening the achievements when the player is not signed in.
    virtual void notifyPlayerAchievementsUINotShown() = 0;
    // Called instead of opening a leaderboard when the player is not signed in.
    virtual void notifyPlayerLeaderboardsUINotShown() = 0;

private:
    // A failed attempt also clears an earlier success, which disables the services again.
    void processAuthentication(bool success) { isGameServicesAvailable_ = success; }
    // The common test for reports and loads, which need a particular board or achievement. The
    // showing methods do without it.
    bool canUse(Id id) const { return !id.empty() && isGameServicesEnabled(); }

    // False until a sign-in has succeeded, so requests made before that are refused even if the
    // service already counts the player as authenticated.
    bool isGameServicesAvailable_ = false;
};

// Leaves the gating to the base class and supplies the message for a player who is not signed in.
class AndroidGooglePlayGameServices : public BaseGameServices {
public:
    /// This platform has no challenges.
    void challengeFriendsWithLesserScore(Id /*leaderboardIdentifier*/, int /*highScore*/,
                                         const std::string& /*challengeMessage*/) override
    {
    }

private:
    // The message speaks of the login and not of a screen, so one text serves both cases.
    void notifyPlayerAchievementsUINotShown() override { notifyPlayerLeaderboardsUINotShown(); }
    void notifyPlayerLeaderboardsUINotShown() override;
};

} // namespace bristlow
