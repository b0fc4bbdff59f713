/*
 * Adds up the score of the running game and shows it, along with the booster badges. ManagerStart
 * reads the boosters and books the starting bonus, and from then on each cleared grid adds its
 * points. Both go through addToScore, which updates the label and the statistics together. The sum
 * is kept as a fraction and rounded only when read.
 */
#include "session/progress/score_manager.h"

#include "economy/indicators/booster_animations.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "economy/upgrades/booster_effects.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "generation/levels/number_constants.h"
#include "kit/kit.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/level_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr float ANNOUNCEMENT_SECONDS = 1;

ScoreDelegatorManager& scene()
{
    return *ScoreDelegatorManager::currentDelegatorManager;
}

} // namespace

void DefaultScoreManager::ManagerStart()
{
    scoreFactor_ = BoosterEffects::getScoreMultiplier();
    initialBoostBonusScore_ = BoosterEffects::getInitialBonusScore();
    // The bonus is added as it is, without the score factor or the difficulty.
    addToScore(initialBoostBonusScore_);
}

// Rounding the sum and not each addition keeps the fractions: three grids of 10.4 show 31, not 30.
int DefaultScoreManager::currentGameScore() const
{
    return static_cast<int>(std::nearbyint(currentInternalGameScore_));
}

bool DefaultScoreManager::isHighScoreAchievedInGame() const
{
    const auto* record =
        StatisticsManager::currentStatisticsManager->getStatisticsForGameMode(Settings::currentGameMode);
    const std::int64_t best = record ? record->highestScore() : 0;
    // Equalling the record is not enough, and a record of 0 counts as none.
    return best > 0 && currentGameScore() > best;
}

Sequence DefaultScoreManager::runInitialScoreBoostAnimationIfNeeded()
{
    if (initialBoostBonusScore_ < 1)
        return {};
    const std::string message = LocalizationManager::getLocalizedTextForCurrentLanguage(
        "game.initialScoreBoost.message", {kit::withThousands(initialBoostBonusScore_)});
    return BoosterAnimations::runTopBoosterNotificationShowAnimation(message, ANNOUNCEMENT_SECONDS);
}

// The score badge shows the factor read in ManagerStart, so that must have run. Either badge may
// be absent from the scene.
void DefaultScoreManager::showMultiplierFactorsBoostGUIIfNeeded()
{
    if (const auto badge = scene().scoreFactorGUIIndicator)
        badge->showMultiplierFactorGUIIndicator(scoreFactor_, true);
    if (const auto badge = scene().diamondFactorGUIIndicator)
        badge->showMultiplierFactorGUIIndicator(BoosterEffects::getDiamondMultiplier(), true);
}

void DefaultScoreManager::hideMultiplierFactorsBoostGUIHelpTextIndicators()
{
    for (const auto& badge : {scene().scoreFactorGUIIndicator, scene().diamondFactorGUIIndicator})
        if (badge)
            badge->hideHelpText();
}

void DefaultScoreManager::gridCleared()
{
    // The points go in first, because the next line reports the new total.
    addToScore(pointsForGrid());
    currentGameStatistics().markScoreChanged(currentGameScore());
}

void DefaultScoreManager::addToScore(float additionalScore)
{
    currentInternalGameScore_ += additionalScore;
    if (const auto label = scene().scoreTextGUI)
        label->setText(TextUtil::getNumericTextWithCorrectFontTag(kit::withThousands(currentGameScore())));
    currentGameStatistics().setTotalScore(currentGameScore());
}

// 100 points become 40, 150 or 250 at the levels named here, and stay 100 at any other.
float DefaultScoreManager::normalizeScoreAsPerDifficultyLevel(float score)
{
    switch (Settings::currentDifficultyLevel()) {
    case DifficultyLevel::KID_EASY: return score * 0.4f;
    case DifficultyLevel::MEDIUM: return score * 1.5f;
    case DifficultyLevel::HARD: return score * 2.5f;
    default: return score;
    }
}

float DefaultScoreManager::getMaxScorePerGrid() const
{
    const int level = LevelDelegatorManager::manager().getLevelNum();
    return NumberConstants::MAX_SCORE_FOR_ONE_GRID +
           level * NumberConstants::INCREMENT_PER_LEVEL_IN_MAX_SCORE_FOR_ONE_GRID;
}

// The grid's maximum is scaled by the share of time left, then by booster and difficulty. If the
// maximum is 200, half the time left with a factor of 2 at HARD gives 200 * 0.5 * 2 * 2.5 = 500.
float DefaultScoreManager::pointsForGrid() const
{
    const IGameTimerManager& timer = GameTimerDelegatorManager::manager();
    const float shareOfTimeLeft = timer.timeLeft() / timer.getMaxTime();
    return normalizeScoreAsPerDifficultyLevel(scoreFactor_ * (getMaxScorePerGrid() * shareOfTimeLeft));
}

// In burst mode this is also the final figure: pointsForGrid returns it directly, so time left,
// booster and difficulty play no part.
float BurstModeScoreManager::getMaxScorePerGrid() const
{
    return 2 * NumberConstants::MAX_SCORE_FOR_ONE_GRID;
}

} // namespace bristlow
