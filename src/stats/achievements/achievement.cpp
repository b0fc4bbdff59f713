/*
 * Holds what achievements have in common: their id and text, their progress, and the stored mark
 * of completion. Progress is reckoned from the game's statistics, while the mark lives in the
 * player preferences and is cached in achievementStatus_.
 */
#include "stats/achievements/achievement.h"

#include "engine/core/date_time.h"
#include "foundation/settings/build_config.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"

#include <fmt/core.h>

namespace bristlow {

using enum ACHIEVEMENT_STATUS;

std::string IProgressDisplayAchievement::getFormattedProgressDisplayString() const
{
    return fmt::format("{} / {}", getCurrentProgressCount(), getValueToHit());
}

// The id is made from tier_, because the parameter has been moved from by then. That needs tier_
// to be declared before achievmentId_.
Achievement::Achievement(const AchievementKind& kind, AchievementTier tier)
    : kind_(kind), tier_(std::move(tier)), achievmentId_(kind.idOf(tier_))
{
}

std::string Achievement::playStoreId() const
{
    return BuildConfig::text("achievements/" + achievmentId_);
}

std::string Achievement::getAchievementText() const
{
    return kind_.text(tier_);
}

float Achievement::getProgressPercentageToSendToOnlineGameService(const CurrentGameStatistics* game) const
{
    return getProgressPercentage(game);
}

const IProgressDisplayAchievement* Achievement::progressDisplay() const
{
    // Null for an achievement that shows no progress count, so callers must test the result.
    return dynamic_cast<const IProgressDisplayAchievement*>(this);
}

bool Achievement::isAchievementCompletedNow(const CurrentGameStatistics* game) const
{
    // Without a game's statistics nothing counts as completed now.
    return game && getProgressPercentage(game) >= COMPLETE;
}

bool Achievement::isAchievementMarkedAsCompletePreviously() const
{
    // The preferences are read on the first call only; later calls use the cached status.
    if (achievementStatus_ == ACHIEVEMENT_STATUS_NOT_FETCHED_FROM_PLAYER_PREFS)
        achievementStatus_ = PlayerPrefsX::GetBool(achievmentId_) ? ACHIEVEMENT_COMPLETED : ACHIEVEMENT_NOT_COMPLETED;
    return achievementStatus_ == ACHIEVEMENT_COMPLETED;
}

void Achievement::markAchievementAsCompleted()
{
    // The cache is set along with the stored flag, or a status read earlier would go on saying
    // "not completed".
    achievementStatus_ = ACHIEVEMENT_COMPLETED;
    PlayerPrefsX::SetBool(achievmentId_, true);
    Util::saveDate(WallClock::now(), achievmentId_ + "_COMPLETION_DATE");
    ZPlayerPrefs::Save();
}

float Achievement::percentageOf(float count) const
{
    // A count of 5 out of 20 gives a quarter of COMPLETE, and 25 out of 20 is held at COMPLETE.
    return std::clamp(count / static_cast<float>(getValueToReach()) * COMPLETE, 0.f, COMPLETE);
}

} // namespace bristlow
