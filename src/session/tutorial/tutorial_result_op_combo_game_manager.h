// The tutorial that the game shows. After the counting rules it teaches arithmetic: a row from the left adds, a row
// from the right subtracts, and a column multiplies.
#pragma once

#include "session/tutorial/tutorial_game_manager.h"

namespace bristlow {

class OperatorUI;

class TutorialResultOpComboGameManager final : public TutorialGameManager {
public:
    static constexpr const char* RESULT_OPCOMBO_TUTORIAL_VIEW_COUNT_KEY = "RESULT_OPCOMBO_TUTORIAL_VIEW_COUNT_KEY";

    using TutorialGameManager::TutorialGameManager;

    /// No world asks for it: the first Play has shown it already.
    static bool shouldResultOpComboTutorialBeShown(const std::string& /*worldId*/) { return false; }
    // Kept by design: nothing in the game calls it.
    static int getCurrentCountOfResultOpComboTutorialViews();

private:
    std::span<const TUTORIAL_PHASES> phaseOrder() const override;
    void startPhase(TUTORIAL_PHASES phase) override;
    void onGridReady(bool allowGridbuttonsInput) override;

    void pulseOperatorSymbols();
    /// Up to 1.4 times the symbol's own scale and back, without end.
    Tween getScaleUpDownAnimationSequence(const OperatorUI& panel, float duration);
    void killAllPulsatingSequences();
    /// Works this line of the sample grid out, in the text of `key`.
    void explainDirection(const char* key, const Swipe& line);
    void markOnly(const Swipe& line) const;
    /// Works out one line after the other, without end.
    void showResultInSequence();
    void postPhase9();

    std::vector<Tween> pulsatingSequences_;
    Sequence resultShowSequence_;
};

} // namespace bristlow
