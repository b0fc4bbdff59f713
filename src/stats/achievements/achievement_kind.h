// A kind of achievement as data: what it measures, how it is worded, and its tiers.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "foundation/settings/game_mode.h"
#include "stats/tally.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

class Achievement;
class CurrentGameStatistics;

/// The player is offered one objective from each lane.
enum class AchievementLane { FIRST, SECOND, THIRD, FOURTH };

struct AchievementTier {
    /// Ends the tier's identifier, so it must never change.
    int number = 1;
    /// Lower ranks are offered first.
    int laneRank = 0;
    /// The value to reach, or the number of games to reach `minimum` in.
    int target = 0;
    int minimum = 0;
    // For the kinds that are about one bonus, one aid or one level.
    BONUS_TYPE bonusType{};
    POWERUP_TYPE powerUpType{};
    Tally<DifficultyLevel> levelsToReach;
};

struct AchievementKind {
    using Evaluator = std::function<std::unique_ptr<Achievement>(const AchievementKind&, const AchievementTier&)>;
    using Wording = std::function<std::string(const AchievementTier&)>;

    std::string_view type;
    AchievementLane lane = AchievementLane::FIRST;
    Evaluator evaluator;
    Wording text;
    std::vector<AchievementTier> tiers;
    /// For the few identifiers that do not follow from the type: a format for the tier's number.
    std::string_view idFormat;

    std::string idOf(const AchievementTier& tier) const;
    /// New objects on every call, which refer to this kind.
    std::vector<std::unique_ptr<Achievement>> getAchievementList() const;
};

} // namespace bristlow
