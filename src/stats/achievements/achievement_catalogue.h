// Every kind of achievement and its tiers.
#pragma once

#include "stats/achievements/achievement_kind.h"

namespace bristlow {

/// Those in the game, in the order in which they are judged.
std::vector<const AchievementKind*> registeredAchievementKinds();
/// Held in reserve: never shown, judged or saved. Most of their texts are still in English only.
std::vector<const AchievementKind*> unregisteredAchievementKinds();

} // namespace bristlow
