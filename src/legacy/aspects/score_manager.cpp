/*
 * Keeps the score with its fraction and hands the label and the statistics a rounded whole number.
 * A cleared grid pays by the share of time left, the booster's multiplier, the world's rank and
 * the level. The multiplier is fetched in onStart, before the first grid can be paid, and the
 * starting bonus is added without it.
 */
#include "legacy/aspects/score_manager.h"

#include "economy/indicators/booster_animations.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "economy/upgrades/booster_effects.h"
#include "foundation/settings/settings.h"
#include "foundation/text/text_util.h"
#include "generation/levels/number_constants.h"
#include "legacy/game/base_game_manager.h"
#include "session/progress/current_world.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

#include <cmath>

namespace bristlow::legacy {
namespace {

constexpr float ANNOUNCEMENT_SECONDS = 1;

} // namespace

void ScoreManager::onStart()
{
    calculateScoreFactor();
    addBonusScoreWithoutRecievingInGameCurrency(BoosterEffects::getInitialBonusScore());
}

void ScoreManager::setCurrentInternalGameScore(float score)
{
    currentInternalGameScore_ = score;
    if (scoreTextGUI)
        scoreTextGUI->setText(TextUtil::getNumericTextWithCorrectFontTag(currentGameScore()));
    currentGameStatistics->setTotalScore(currentGameScore());
}

int ScoreManager::currentGameScore() const
{
    // Rounds only for the reader. The fraction stays in the stored score, so two gains of 0.4 show
    // as 1, not 0.
    return static_cast<int>(std::nearbyint(currentInternalGameScore_));
}

void ScoreManager::addBonusScoreWithoutRecievingInGameCurrency(int points)
{
    // The sum is kept apart for the announcement, which shows the bonus alone and not the whole
    // score.
    initialBoostBonusScore_ += points;
    addToScore(points);
}

void ScoreManager::gridCleared()
{
    // The timer's maximum must be above zero. With 15 of 60 seconds left, a factor of 2 and a grid
    // worth up to 100, the player gets 2 * 100 * 0.25 = 50.
    const float shareOfTimeLeft = timer->timeLeft() / timer->getMaxTime();
    addToScore(normalizeScoreAsPerDifficultyLevel(scoreFactor_ * (getMaxScorePerGrid() * shareOfTimeLeft)));
    currentGameStatistics->markScoreChanged(currentGameScore());
}

bool ScoreManager::isHighScoreAchievedInGame() const
{
    const std::int64_t best = StatisticsManager::currentStatisticsManager->getOverAllStatistics().highestScore();
    // Equalling the record is not enough: with a best of 500, 501 is the first score that counts.
    return best > 0 && currentGameScore() > best;
}

int ScoreManager::getMaxScorePerGrid()
{
    // Ranks start at 0, so the first world pays the base once and the third pays it three times,
    // before the level adds its own step. A manager must be running, as the level is read from it.
    const int rank = WorldsManager::getRankIndexOfWorldWithId(currentWorld().getWorldId());
    return NumberConstants::MAX_SCORE_FOR_ONE_GRID * (rank + 1) +
           BaseGameManager::running->levelNum() * NumberConstants::INCREMENT_PER_LEVEL_IN_MAX_SCORE_FOR_ONE_GRID;
}

int ScoreManager::getScoreCostPerDiamond()
{
    return Settings::currentDifficultyLevel() == DifficultyLevel::DEFAULT
               ? MIN_SCORE_REQD_PER_IN_GAME_CURRENCY_NORMAL_LEVEL
               : MIN_SCORE_REQD_PER_IN_GAME_CURRENCY_HARD_LEVEL;
}

void ScoreManager::calculateScoreFactor()
{
    scoreFactor_ = BoosterEffects::getScoreMultiplier();
}

int ScoreManager::currencyMultiplierFactor()
{
    // Zero stands for not yet fetched. Once a positive factor is stored, later changes to the
    // booster no longer reach this game.
    if (currencyMultiplierFactor_ <= 0)
        currencyMultiplierFactor_ = BoosterEffects::getDiamondMultiplier();
    return currencyMultiplierFactor_;
}

Sequence ScoreManager::runInitialScoreBoostAnimationIfNeeded() const
{
    if (initialBoostBonusScore_ < 1)
        return {};
    return BoosterAnimations::runTopBoosterNotificationShowAnimation(getInitialBoostScoreText(initialBoostBonusScore_),
                                                                     ANNOUNCEMENT_SECONDS);
}

std::string ScoreManager::getInitialBoostScoreText(int points)
{
    return "<line-height=80%>Initial Score\n<u>Boost</line-height></u>\n<line-height=35%>\n<line-height=100%>+" +
           std::to_string(points);
}

void ScoreManager::showMultiplierFactorsBoostGUIIfNeeded()
{
    scoreFactorGUIIndicator->showMultiplierFactorGUIIndicator(scoreFactor_, true);
    diamondFactorGUIIndicator->showMultiplierFactorGUIIndicator(currencyMultiplierFactor(), true);
}

void ScoreManager::hideMultiplierFactorsBoostGUIHelpTextIndicators() const
{
    scoreFactorGUIIndicator->hideHelpText();
    diamondFactorGUIIndicator->hideHelpText();
}

} // namespace bristlow::legacy
