// An older form of the game's flow, which the game no longer uses: one component runs a whole game, from the start
// button to the game-over panel. This is what its two editions share, split by topic: base_game_manager, grid_cycle,
// interludes, judging, second_chances and game_over.
#pragma once

#include "economy/api/continue_game_options.h"
#include "engine/scene/templates.h"
#include "legacy/game/high_score_screens.h"
#include "rules/core/error_info.h"
#include "session/api/running_game.h"
#include "session/flow/game_scene_references.h"

#include <array>

namespace bristlow {
class Achievement;
class BasePowerUp;
class GameTimer;
class GridCreationInfo;
struct SwipeGesture;
} // namespace bristlow

namespace bristlow::legacy {

class BonusManager;
class MoustacheLength;
class ScoreManager;

class BaseGameManager : public Component, public GameSceneReferences, public IRunningGame {
public:
    using Recipe = std::shared_ptr<GridCreationInfo>;

    /// The newest, of either edition.
    static inline Handle<BaseGameManager> running;

    Handle<CurrentGameStatistics> currentGameStatistics;
    Handle<GameTimer> timer;
    Handle<BonusManager> bonusManager;
    Handle<ScoreManager> scoreManager;
    /// Optional.
    Handle<Label> levelTextGUI;
    Template gameOverScreenPrefab;

    // These do nothing outside a game.
    static void leftToRightSwipe(int rowNum, bool playTapSound);
    static void rightToLeftSwipe(int rowNum, bool playTapSound);
    static void topToBottomSwipe(int colNum, bool playTapSound);

    int levelNum() const { return levelNum_; }
    bool gamePaused() const { return currentGameState_ == GAME_STATE::GAME_PAUSED; }
    /// True while a grid waits for its answer.
    bool acceptGridButtonsInput() const { return acceptGridButtonsInput_; }

    // --- The running game, for the screens, the bonuses and the entry animation ---

    GAME_STATE getCurrentGameState() const override { return currentGameState_; }
    CurrentGameStatistics& getCurrentGameStatistics() const override { return *currentGameStatistics; }
    int currentGameScore() const override;
    void addToScore(float additionalScore) override;
    bool isHighScoreAchievedInGame() const override;
    float getMoustachePercentageProgress() override;
    float getMoustacheLengthInCentiMetreAtGameStart() const override;
    Node& bristlowCharacter() const override { return *bristlowCharacterTransform; }
    Node& bristlowParentContainer() const override { return *mainGameSceneBristlowParentContainer; }
    Sequence runInitialScoreBoostAnimationIfNeeded() override;
    void onStartButtonAnimationComplete() override;
    void hideBoostHelpTextIndicators() override;
    void onUserUsedRewardedVideoOption() override;
    void onUserUsedCurrencyOptionToContinueGame() override;
    void onUserDeclinedToContinueGame() override;
    /// Ends the game without waiting for the offer to slide away.
    void onContinueScreenClosedAfterUserDecline();
    void onHighScoreScreenClose() override { closeInterlude(true); }
    void onWorldChangeOverScreenClose() override { closeInterlude(true); }
    void onFullLengthMoustacheMilestoneScreenClose() override { closeInterlude(false); }
    void onMarathonCompleteCongratulatoryScreenClose() override { closeInterlude(true); }
    void onCompletedAchievementsScreenClose() override { showGameOverScreen(); }

protected:
    /// Where the editions differ by a value.
    struct Edition {
        int levelBeforeTheFirst = 0;
        /// No celebration or level-up banner comes before the first grid, or before the one after a lost life.
        bool startsStraightAway = false;
        /// A grid that a pause interrupts comes back with new blocks.
        bool regeneratesOnResume = false;
        /// The mistakes after this one go unexplained.
        ERROR_INFO_TYPE lastExplainedMistake = ERROR_INFO_TYPE::NONE;
        std::string_view rewardedVideoPlacement;
        /// The friends' board comes in place of the completed objectives, when both are due.
        bool prefersFriendsBoard = false;
        bool (*isLoggedIn)() = nullptr;
    };

    explicit BaseGameManager(const Edition& edition);

    // --- Where they differ by what they do ---

    virtual std::string levelText() const = 0;
    /// Shows a celebration, if one is due. True if it did: the next grid is asked for again afterwards.
    virtual bool interruptPlay(bool forceShowGridOnly) = 0;
    /// Null without a level plan, or when it is used up.
    virtual Recipe takeNextGrid() = 0;
    virtual void onLevelUsedUp(bool forceShowGridOnly, float flashCardAnimationDelayTime) = 0;
    virtual int secondsFor(const GridCreationInfo& recipe) const = 0;
    /// Shows the rule. `revealGrid` follows.
    virtual Sequence introduce(const GridCreationInfo& recipe) = 0;
    virtual void revealGrid() = 0;
    virtual bool judge(const Swipe& swipe) const;
    /// After the statistics have counted the grid.
    virtual void onGridCleared() {}
    /// Before the statistics are saved.
    virtual void onStatisticsClosed() {}

    // --- What they build on ---

    void onCreate() override;
    void onStart() override;
    /// Leaves the game inert, for as long as its scene still shows.
    void retire();
    static MoustacheLength& moustache();
    void growMoustache(bool forceAnimation) const;
    /// The label and the statistics follow.
    void setLevelNum(int level);
    void setStatsOnAllPowerUps() const;

    /// `forceShowGridOnly` skips the celebrations that may come first. The old grid stays for the delay.
    void createNextGrid(bool forceShowGridOnly, float flashCardAnimationDelayTime);
    void createFirstGridOfLevel(bool showLevelUpFlashCard, bool forceShowGridOnly);
    Sequence clearOutCurrentGridForNextOne(float delay);
    void placeGridBlocks() const;
    /// True if it now shows. The blocks then appear when it is dismissed.
    bool showBonusHelpIfNeeded();
    /// Until `runGridBlocksAppearAnimation`. The player has seen no blocks, so a pause leaves the grid alone.
    void holdGridForHelp() { isGridHeldForHelp_ = true; }
    void runGridBlocksAppearAnimation();
    void markCorrectRowOrColumn() const;

    // Each `show...IfNeeded` says whether it did.
    Node& showInterlude(const char* templatePath);
    bool showOwnHighScoreScreenIfNeeded();
    bool showFriendScreenIfNeeded();
    bool isAnyLeaderboardScoreBeaten() const { return highScores_.isAnyLeaderboardScoreBeaten(currentGameScore()); }
    bool showLeaderboardScreenIfNeeded();
    bool isFullLengthMoustacheMilestoneDue() const;
    void showFullLengthMoustacheMilestoneScreen();
    bool showMoustacheMilestoneIfNeeded(bool thenForceShowGridOnly);

private:
    // base_game_manager.cpp
    void onUpdate() override;
    void onDestroy() override { retire(); }
    void onApplicationPause(bool paused) override;
    void wireControls();
    void refreshLevelText() const;
    void onStartButtonClick();
    void startGame();
    void showPauseGameMenu();
    void resumeGame();
    void quitGame();
    void setAcceptGridButtonsInput(bool accept);
    /// Neither swipes nor aids.
    void stopInput();
    std::array<BasePowerUp*, 4> allPowerUps() const;
    void resetAllPowerUps() const;

    // grid_cycle.cpp
    void layOutGrid(Recipe gridCreationInfo, bool forceGenerateGridBlocks);
    void setUpTimer(int seconds) const;
    void onGridReady();
    void killGridLayoutSequence() { currentGridLayoutSequence_.kill(); }

    // interludes.cpp
    void closeInterlude(bool forceShowGridOnly);

    // judging.cpp
    void swipeGestureDetected(const SwipeGesture& gesture);
    void receivedPlayerInput(const Swipe& swipe, bool playTapSound);
    void onCorrectSwipe(const Swipe& swipe);
    void onWrongSwipe(const Swipe& swipe);
    void settleGrid(bool wasSolved);
    void timeUp();

    // second_chances.cpp
    void onUserWrongAnswer(const Sequence& verdict);
    void showLifeLeftContainer() const;
    void onUserContinueGameUsingLife();
    void onUserDeclinedContinueGameUsingLife();
    bool checkIfGameCanBeContinued();
    void showContinueGameOptionScreen(CONTINUE_GAME_OPTIONS option);
    void closeContinueGameOptionScreen(Action next);
    void continueSameGameAfterUsingContinueGameOption();

    // game_over.cpp
    /// Ends the game when the shake, and what the grid is still showing, are over. Only once.
    void runGameOverShakeSequence(const Sequence& verdict = {});
    void gameOver();
    void showScreenAfterGame(const std::vector<Achievement*>& completed);
    bool showGiftScreenIfPossible();
    void showGameOverScreen();
    void showErrorDescriptionIfNeeded() const;

    Edition edition_;
    int levelNum_;
    GAME_STATE currentGameState_ = GAME_STATE::GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW;
    GAME_STATE previousGameStateBeforePausing_ = currentGameState_;

    /// From its lay-out until it is won or lost.
    Recipe currentGridCreationInfoInUse_;
    /// Leads up to the player's turn, so a pause kills it.
    Sequence currentGridLayoutSequence_;
    bool acceptGridButtonsInput_ = false;
    bool isGridHeldForHelp_ = false;
    bool gameNeedsANewGridOnResume_ = false;

    HighScoreScreens highScores_;
    bool isFullLengthMoustacheMilestoneScreenDisplayedOnce_ = false;
    /// The one screen that interrupts play, or that comes before the game-over panel.
    Handle<Node> interlude_;
    Handle<Node> continueOptionScreen_;
    bool isOfferOpen_ = false;
};

} // namespace bristlow::legacy
