/*
 * Turns a kind's data into saved identifiers and into goals, one for each tier and in tier order.
 */
#include "stats/achievements/achievement_kind.h"

#include "stats/achievements/achievement.h"

#include <fmt/core.h>

namespace bristlow {

std::string AchievementKind::idOf(const AchievementTier& tier) const
{
    constexpr std::string_view PREFIX = "BRISTLOW_2_";
    // A format without a placeholder simply ignores the number.
    if (!idFormat.empty())
        return std::string(PREFIX) + fmt::format(fmt::runtime(idFormat), tier.number);
    // Tier 3 of AIDS_USED_IN_ONE_GAME_ACHIEVEMENT_TYPE becomes
    // BRISTLOW_2_AIDS_USED_IN_ONE_GAME_ACHIEVEMENT_3.
    return fmt::format("{}{}_{}", PREFIX, type.substr(0, type.rfind("_TYPE")), tier.number);
}

std::vector<std::unique_ptr<Achievement>> AchievementKind::getAchievementList() const
{
    std::vector<std::unique_ptr<Achievement>> achievements;
    achievements.reserve(tiers.size());
    for (const AchievementTier& tier : tiers)
        achievements.push_back(evaluator(*this, tier));
    return achievements;
}

} // namespace bristlow
