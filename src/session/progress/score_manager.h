// The running game's score: what a grid is worth, and the boosters that add to it.
#pragma once

#include "engine/tween/tween.h"
#include "session/delegators/delegator.h"

namespace bristlow {

class Label;
class MultiplierFactorBoostGUIIndicator;

class IScoreManager : public IBaseManager {
public:
    /// As shown: rounded, with halves to the even neighbour.
    virtual int currentGameScore() const = 0;
    /// Never in a mode's first game.
    virtual bool isHighScoreAchievedInGame() const = 0;
    virtual Sequence runInitialScoreBoostAnimationIfNeeded() = 0;
    virtual void showMultiplierFactorsBoostGUIIfNeeded() = 0;
    virtual void hideMultiplierFactorsBoostGUIHelpTextIndicators() = 0;
    /// After the timer has stopped.
    virtual void gridCleared() = 0;
    virtual void addToScore(float additionalScore) = 0;
};

class DefaultScoreManager : public IScoreManager {
public:
    void ManagerStart() override;
    int currentGameScore() const override;
    bool isHighScoreAchievedInGame() const override;
    Sequence runInitialScoreBoostAnimationIfNeeded() override;
    void showMultiplierFactorsBoostGUIIfNeeded() override;
    void hideMultiplierFactorsBoostGUIHelpTextIndicators() override;
    void gridCleared() override;
    void addToScore(float additionalScore) override;

    static float normalizeScoreAsPerDifficultyLevel(float score);

protected:
    virtual float getMaxScorePerGrid() const;
    virtual float pointsForGrid() const;

private:
    int initialBoostBonusScore_ = 0;
    float currentInternalGameScore_ = 0;
    float scoreFactor_ = 1;
};

/// Every grid is worth the same.
class BurstModeScoreManager final : public DefaultScoreManager {
    float getMaxScorePerGrid() const override;
    float pointsForGrid() const override { return getMaxScorePerGrid(); }
};

class ScoreDelegatorManager
    : public BaseDelegatorManager<ScoreDelegatorManager, IScoreManager, &IManagerFactory::getScoreManager> {
public:
    // All optional.
    Handle<Label> scoreTextGUI;
    Handle<MultiplierFactorBoostGUIIndicator> scoreFactorGUIIndicator;
    Handle<MultiplierFactorBoostGUIIndicator> diamondFactorGUIIndicator;
};

} // namespace bristlow
