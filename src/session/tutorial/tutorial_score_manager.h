// The tutorial keeps no score. This stands in, so that its stage never reports to a finished game beneath it.
#pragma once

#include "session/progress/score_manager.h"

namespace bristlow {

class TutorialScoreManager final : public IScoreManager {
public:
    int currentGameScore() const override { return 0; }
    bool isHighScoreAchievedInGame() const override { return false; }
    Sequence runInitialScoreBoostAnimationIfNeeded() override { return {}; }
    void showMultiplierFactorsBoostGUIIfNeeded() override {}
    void hideMultiplierFactorsBoostGUIHelpTextIndicators() override {}
    void gridCleared() override {}
    void addToScore(float /*additionalScore*/) override {}
};

class TutorialDelegatorScoreManager final : public ScoreDelegatorManager {
    std::unique_ptr<IScoreManager> makeManager() const override { return std::make_unique<TutorialScoreManager>(); }
};

} // namespace bristlow
