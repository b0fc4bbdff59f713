// The ways in which an achievement's goal is put into words.
#pragma once

#include "stats/achievements/achievement_kind.h"

namespace bristlow::wording {

using Wording = AchievementKind::Wording;

/// {0} is the target.
Wording localized(std::string key);
/// The key gains ".singular" for a target of 1, otherwise ".multiple".
Wording localizedByCount(std::string key);
/// {0} is the target as a length.
Wording localizedInMetres(std::string key);
/// {0} is the minimum, {1} the number of games.
Wording localizedWithMinimum(std::string key);
/// Fills in {target} and {minimum}, or {targetLength} and {minimumLength}.
Wording english(std::string pattern);

std::string startWithAidsText(const AchievementTier& tier);
std::string collectBonusText(const AchievementTier& tier);

/// 25 gives "0.25", 1000 gives "10".
std::string metresText(int centimetres);

} // namespace bristlow::wording
