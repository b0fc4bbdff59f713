// The flow of a story or an infinity game, and the base of a burst's. Each step sets off the next when its animation
// ends. The code is split by topic: default_game_manager, grid_cycle, judging, continue_offer, pausing and game_over.
#pragma once

#include "economy/api/continue_game_options.h"
#include "engine/tween/tween.h"
#include "rules/core/error_info.h"
#include "session/flow/game_manager.h"
#include "session/flow/game_scene_references.h"

#include <array>

namespace bristlow {

class Achievement;
class BasePowerUp;
class GridCreationInfo;
struct SwipeGesture;

class DefaultGameManager : public IGameManager {
public:
    void ManagerAwake() override;
    void ManagerStart() override;
    void ManagerUpdate() override;
    void ManagerOnDestroy() override;
    void ManagerOnApplicationPause(bool pauseStatus) override;

    void leftToRightSwipe(int rowNum, bool playTapSound) override;
    void rightToLeftSwipe(int rowNum, bool playTapSound) override;
    void topToBottomSwipe(int colNum, bool playTapSound) override;
    GAME_STATE getCurrentGameState() const override { return currentGameState_; }
    void setCurrentGameState(GAME_STATE state) override { currentGameState_ = state; }
    void onExtraNotificationScreenClose() override;
    void onCompletedAchievementsScreenClose() override;
    void onFullLengthMoustacheMilestoneScreenClose() override;
    void onMarathonCompleteCongratulatoryScreenClose() override;
    void onUserUsedRewardedVideoOption() override;
    void onUserDeclinedToContinueGame() override;
    void onUserUsedCurrencyOptionToContinueGame() override;
    void onPauseButtonClick() override;
    void onResumeButtonClick() override;
    void onQuitButtonClick() override;
    void OnContinueGameUsingLifeButtonClick() override;
    void onEndGameButtonClick() override;
    void onStartButtonClick() override;
    void endBeforeClosing() override;

    /// Closing it leads on to the game-over panel.
    // Kept by design: nothing in the game calls it.
    void showCompletedObjectivesScreen(const std::vector<Achievement*>& completedAchievements);

protected:
    /// Whether the pause button would pause now: not while the game comes in, nor once it has ended.
    bool canPause() const;

    // --- Where the modes differ ---

    virtual bool shouldReadingTimeBeCalculated() const { return true; }
    /// The grid is lost, by a swipe or by the clock. The sequence is what the grid is showing about it.
    virtual void onUserWrongAnswer(const Sequence& existingAnimationSequence);
    virtual void hideErrorDescriptionGUI();
    /// Explains the swipe that lost the grid on show, if one did and there is something to say.
    virtual ERROR_INFO_TYPE showErrorDescriptionIfNeeded();

    // --- What they share ---

    const GameSceneReferences& scene() const { return *scene_; }
    /// The next step: when the animation has ended, or at once without one. Dropped if the game has ended by then.
    Sequence after(const Tween& animation, Action step);
    /// `forceShowGridOnly` skips the celebrations that may come first. The old grid stays for the delay.
    void createNextGrid(bool forceShowGridOnly, float flashCardAnimationDelayTime);
    void markCorrectRowOrColumn() const;
    /// Nothing if it has run before.
    Sequence runGameOverShakeSequence();
    void shakeAndEndGame();

private:
    /// Of the grid last laid out.
    enum class GridPhase {
        /// Before the first grid, and from when one starts to leave.
        NONE,
        LAYING_OUT,
        AWAITING_ANSWER,
        /// Swiped, or out of time: a step is pending that decides what comes next.
        ANSWERED,
    };

    void setAcceptGridButtonsInput(bool accept);
    /// Neither swipes nor aids.
    void stopInput();
    std::array<BasePowerUp*, 4> allPowerUps() const;
    void resetAllPowerUps() const;
    void setStatsOnAllPowerUps() const;
    Node& showScreen(const char* templatePath) const;

    // grid_cycle.cpp
    bool showMarathonCompleteCongratulatoryScreenIfNeeded();
    bool showCelebrationIfNeeded();
    bool showFullLengthMoustacheMilestoneScreenIfNeeded();
    void startNewLevel();
    void changeWorld(float flashCardAnimationDelayTime);
    Sequence clearOutCurrentGridForNextOne(float delay);
    void layOutGrid(std::shared_ptr<GridCreationInfo> gridCreationInfo, bool forceGenerateGridBlocks);
    void layoutGridAfterGridSizeChangesAndRuleDisplay();
    void onBonusHelpTextGUIDismissed();
    Sequence getGridBlocksAppearAnimationSequence();
    void onGridReady();

    static bool checkTimeLeft();

    // judging.cpp
    void swipeGestureDetected(const SwipeGesture& gesture);
    void receivedPlayerInput(const Swipe& swipe, bool playTapSound);
    bool judge(const Swipe& swipe) const;
    void onUserCorrectAnswer(const Swipe& swipe);
    void onWrongSwipe(const Swipe& swipe);
    void onGridWrongAnimationCompleteWithMultipleSwipeAidInProgress();
    void timeUp();
    void onTimeUpFlashCardClosingStarted();

    // continue_offer.cpp
    bool checkIfGameCanBeContinued(const Sequence& existingSequence);
    void showContinueGameOptionScreen(CONTINUE_GAME_OPTIONS option);
    void closeContinueGameOptionScreen(void (DefaultGameManager::*next)());
    void continueSameGameAfterUsingContinueGameOption();
    void showLifeLeftContainer() const;

    // pausing.cpp
    void pauseIfOwed();
    void showPauseGameMenu();
    void abandonGrid();
    void resumeGame();
    void quitGame();

    // game_over.cpp
    void gameOver();
    void showGameOverScreen();

    Handle<const GameSceneReferences> scene_;
    GAME_STATE currentGameState_ = GAME_STATE::GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW;
    GAME_STATE previousGameStateBeforePausing_ = currentGameState_;
    /// Game over has run, or the scene is leaving.
    bool hasEnded_ = false;
    /// The window is in the background, and the game could not be paused yet.
    bool isPauseOwed_ = false;

    /// Null after a right answer.
    std::shared_ptr<GridCreationInfo> currentGridCreationInfoInUse_;
    GridPhase gridPhase_ = GridPhase::NONE;
    Sequence currentGridLayoutSequence_;
    ERROR_INFO_TYPE mistake_ = ERROR_INFO_TYPE::NONE;
    bool acceptGridButtonsInput_ = false;
    bool gameNeedsANewGridOnResume_ = false;

    bool isFullLengthMoustacheMilestoneScreenDisplayedOnce_ = false;
    Handle<Node> fullLengthMoustacheMilestoneScreen_;
    Handle<Node> marathonCompletionCongratulatoryScreen_;
    Handle<Node> completedObjectivesScreen_;
    /// Only until the player has chosen.
    Handle<Node> continueOptionScreen_;
};

/// An infinity game differs from a story only in its other managers and in its worlds.
using InfiniteModeGameManager = DefaultGameManager;

} // namespace bristlow
