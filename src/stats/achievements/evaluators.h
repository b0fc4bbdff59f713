// The few ways in which achievements are judged. A kind picks one and says what it measures.
#pragma once

#include "stats/achievements/achievement_kind.h"

namespace bristlow {

class StatisticsSummary;

namespace evaluators {

using Evaluator = AchievementKind::Evaluator;
using GameMeasure = std::function<double(const CurrentGameStatistics&, const AchievementTier&)>;
using LifetimeMeasure = std::function<double(const StatisticsSummary&, const AchievementTier&)>;

enum class Shown { AS_COUNT, IN_METRES };

/// All or nothing: this game, or the best there has been, reaches the target.
Evaluator inOneGame(GameMeasure inGame, LifetimeMeasure bestEver);
/// A total grows towards the target.
Evaluator overLifetime(LifetimeMeasure total, Shown shown = Shown::AS_COUNT);
/// `target` games each reach the tier's minimum.
Evaluator inSeveralGames(GameMeasure inGame);
/// The same, but a game below the minimum starts the count again.
Evaluator inConsecutiveGames(GameMeasure inGame);
/// This game reaches a level that depends on the difficulty.
Evaluator levelReached();

} // namespace evaluators

} // namespace bristlow
