// One goal for the player: a tier of an achievement kind. Once completed it stays so.
#pragma once

#include "stats/achievements/achievement_kind.h"

namespace bristlow {

enum class ACHIEVEMENT_STATUS {
    ACHIEVEMENT_STATUS_NOT_FETCHED_FROM_PLAYER_PREFS,
    ACHIEVEMENT_NOT_COMPLETED,
    ACHIEVEMENT_COMPLETED
};

/// For goals that are counted towards, whose rows show how far the player has got.
class IProgressDisplayAchievement {
public:
    virtual ~IProgressDisplayAchievement() = default;

    virtual int getCurrentProgressCount() const = 0;
    virtual int getValueToHit() const = 0;
    /// "3 / 10". The count may be past the target.
    virtual std::string getFormattedProgressDisplayString() const;
};

class Achievement {
public:
    static constexpr float COMPLETE = 100;

    Achievement(const AchievementKind& kind, AchievementTier tier);
    virtual ~Achievement() = default;

    /// All of the tier's save keys start with this.
    const std::string& achievmentId() const { return achievmentId_; }
    // Kept by design: nothing in the game calls it.
    const std::string& gamecenterId() const { return achievmentId_; }
    /// From the build's settings; empty when they give none.
    std::string playStoreId() const;
    std::string_view getAchievementType() const { return kind_.type; }
    AchievementLane lane() const { return kind_.lane; }
    int achievementLaneRank() const { return tier_.laneRank; }
    // Kept by design: nothing in the game calls it.
    int achievementTypeInternalRank() const { return tier_.number; }

    virtual int getValueToReach() const { return tier_.target; }
    virtual std::string getAchievementText() const;
    /// From 0 to 100. Without a game, by the saved statistics alone.
    virtual float getProgressPercentage(const CurrentGameStatistics* game) const = 0;
    /// Online progress can never go down, so a streak reports nothing until it is complete.
    virtual float getProgressPercentageToSendToOnlineGameService(const CurrentGameStatistics* game) const;
    /// Null for goals that are simply met or not.
    const IProgressDisplayAchievement* progressDisplay() const;

    /// Notes whatever the tier must remember of a finished game, before it is judged.
    virtual void doProcessStatistics(const CurrentGameStatistics& /*game*/) {}
    /// Only ever true at the end of a game.
    bool isAchievementCompletedNow(const CurrentGameStatistics* game) const;
    bool isAchievementMarkedAsCompletePreviously() const;
    virtual void markAchievementAsCompleted();

protected:
    const AchievementTier& tier() const { return tier_; }
    /// How far this much is towards the target.
    float percentageOf(float count) const;

private:
    const AchievementKind& kind_;
    AchievementTier tier_;
    std::string achievmentId_;
    mutable ACHIEVEMENT_STATUS achievementStatus_ =
        ACHIEVEMENT_STATUS::ACHIEVEMENT_STATUS_NOT_FETCHED_FROM_PLAYER_PREFS;
};

} // namespace bristlow
