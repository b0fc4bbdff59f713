// Runs the tutorial, phase by phase. A phase with a grid ends on the right swipe, and a wrong one is simply tried
// again; any other ends on its dialogue's button.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/resources/prefab_paths.h"
#include "rules/core/grid_creation_info.h"

#include <span>

namespace bristlow {

class TutorialDelegatorGameManager;
class TutorialRuleDisplay;

enum class TUTORIAL_PHASES {
    PHASE_1,
    PHASE_2,
    PHASE_3,
    PHASE_4,
    PHASE_5,
    PHASE_6,
    PHASE_7,
    PHASE_8,
    PHASE_9,
    PHASE_10,
    PHASE_11,
    PHASE_12,
    PHASE_13,
};

/// By itself it teaches the counting rules, the game screen and the shop.
class TutorialGameManager : public Trackable, protected PrefabPaths {
public:
    static constexpr const char* MOVE_TO_NEXT_PHASE_NOTIFICATION = "MOVE_TO_NEXT_PHASE_NOTIFICATION";
    static constexpr const char* END_TUTORIAL_NOTIFICATION = "END_TUTORIAL_NOTIFICATION";
    /// Counted by earlier releases.
    static constexpr const char* TUTORIAL_VIEW_COUNT_KEY = "TUTORIAL_VIEW_COUNT_KEY";
    static constexpr const char* NEW_TUTORIAL_VIEW_COUNT_KEY = "NEW_TUTORIAL_VIEW_COUNT_KEY";

    explicit TutorialGameManager(TutorialDelegatorGameManager& delegator) : scene(delegator) {}
    virtual ~TutorialGameManager() = default;

    static int getOldTutorialViewCounts();
    static int getCurrentCountOfMainTutorialViews();
    /// A view counts from its start.
    static bool isMainTutorialViewedAtleastOnce();

    /// The first phase follows the scene's entry animation.
    void start();
    /// Closes the scene. Only the first call counts.
    void endTutorial();
    /// Stops whatever is under way, for good.
    void tearDown();

    TUTORIAL_PHASES currentPhase() const { return phaseOrder()[step_]; }
    bool acceptGridButtonsInput() const { return acceptGridButtonsInput_; }

protected:
    virtual std::span<const TUTORIAL_PHASES> phaseOrder() const;
    virtual void startPhase(TUTORIAL_PHASES phase);
    virtual void onGridReady(bool allowGridbuttonsInput);

    /// A phase without a grid of its own: its button works once the dialogue has arrived.
    void explain(const char* dialoguePath, const std::string& text);
    /// Replaces the dialogue and then the grid. A button works once the grid is ready.
    void showGrid(const char* dialoguePath, const std::string& text, RulePtr rule, int size, bool allowInput = true);
    /// The last dialogue, alone on the stage.
    void conclude(const std::string& text);
    /// The hint under the grid. A grid that takes swipes shows it when it is ready.
    void setHintText(const std::string& text) const;
    void showHint(bool shown) const;

    TutorialDelegatorGameManager& scene;

private:
    static void markTutorialViewed();
    void markEndTutorialAnalytics() const;
    void onMainGameSceneAnimationComplete();
    void beginStep();
    void moveToNextPhase();
    Sequence showDialogue(const char* path, const std::string& text, const OperatorCombination* rule);
    void layOutGrid(bool allowInput);

    void setAcceptGridButtonsInput(bool accept);
    void receivedPlayerInput(const Swipe& swipe, bool byButton);
    void onUserWrongAnswer(const Swipe& swipe);

    /// The timer, the aids and their help texts.
    void startPhase10();
    /// The shop.
    void startPhase12();
    void startTimer();

    std::shared_ptr<GridStyleInfo> gridStyleInfoToUse_;
    Handle<TutorialRuleDisplay> dialogue_;
    std::size_t step_ = 0;
    bool acceptGridButtonsInput_ = false;
    bool hasEnded_ = false;
};

} // namespace bristlow
