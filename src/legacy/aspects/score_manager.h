// The score of the older games: a grid is worth more in a later world and on a higher level.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace bristlow {
class CurrentGameStatistics;
class GameTimer;
class Label;
class MultiplierFactorBoostGUIIndicator;
} // namespace bristlow

namespace bristlow::legacy {

class ScoreManager : public Component {
public:
    static constexpr int MIN_SCORE_REQD_PER_IN_GAME_CURRENCY_NORMAL_LEVEL = 200;
    static constexpr int MIN_SCORE_REQD_PER_IN_GAME_CURRENCY_HARD_LEVEL = 200;

    Handle<CurrentGameStatistics> currentGameStatistics;
    Handle<GameTimer> timer;
    /// Optional.
    Handle<Label> scoreTextGUI;
    Handle<MultiplierFactorBoostGUIIndicator> scoreFactorGUIIndicator;
    Handle<MultiplierFactorBoostGUIIndicator> diamondFactorGUIIndicator;

    float currentInternalGameScore() const { return currentInternalGameScore_; }
    /// The label and the statistics follow.
    void setCurrentInternalGameScore(float score);
    /// As shown: rounded, with halves to the even neighbour.
    int currentGameScore() const;
    void addToScore(float points) { setCurrentInternalGameScore(currentInternalGameScore_ + points); }
    void addBonusScoreWithoutRecievingInGameCurrency(int points);
    /// After the timer has stopped.
    void gridCleared();
    /// Never in a player's first game.
    bool isHighScoreAchievedInGame() const;

    /// For the level of whichever game manager is running.
    static int getMaxScorePerGrid();
    static float normalizeScoreAsPerDifficultyLevel(float score) { return score; }
    static int getScoreCostPerDiamond();

    // --- Boosters ---

    float scoreFactor() const { return scoreFactor_; }
    void calculateScoreFactor();
    /// Fixed for the game when it is first asked for.
    int currencyMultiplierFactor();
    /// Nothing without a starting bonus.
    Sequence runInitialScoreBoostAnimationIfNeeded() const;
    static std::string getInitialBoostScoreText(int points);
    void showMultiplierFactorsBoostGUIIfNeeded();
    void hideMultiplierFactorsBoostGUIHelpTextIndicators() const;

private:
    void onStart() override;

    int initialBoostBonusScore_ = 0;
    float currentInternalGameScore_ = 0;
    int currencyMultiplierFactor_ = 0;
    float scoreFactor_ = 1;
};

} // namespace bristlow::legacy
