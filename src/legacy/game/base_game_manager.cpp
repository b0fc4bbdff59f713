// The manager's life, its buttons, the pause, and what it passes on to the score and the moustache.
#include "legacy/game/base_game_manager.h"

#include "economy/aids/power_ups.h"
#include "economy/upgrades/booster_effects.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "grid/view/controls/grid_swipe_button.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "legacy/aspects/moustache_length.h"
#include "legacy/aspects/score_manager.h"
#include "legacy/generation/grid_creation_combinations_decider.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/input/swiped_line.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"

#include <utility>

namespace bristlow::legacy {
namespace {

constexpr float START_TAP_VOLUME = 0.75f;
constexpr float START_BANNER_SECONDS = 0.3f;

} // namespace

BaseGameManager::BaseGameManager(const Edition& edition) : edition_(edition), levelNum_(edition.levelBeforeTheFirst) {}

void BaseGameManager::onCreate()
{
    running = this;
    IRunningGame::current = {*this, *this};
    GridCreationCombinationsDecider::newGameStarted();
    wireControls();
}

void BaseGameManager::wireControls()
{
    touchInput->onSwipe.connect(*this, [this](const SwipeGesture& gesture) { swipeGestureDetected(gesture); });
    SynchronousNotificationCenter::registerForNotification(*this, GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION,
                                                           [this](const Notification& tap) {
                                                               // A tap that matches no line is dropped. The others
                                                               // are judged through the same call as any answer,
                                                               // with the tap sound on.
                                                               if (const auto line = lineOfButtonTap(tap))
                                                                   receivedPlayerInput(*line, true);
                                                           });

    const auto wire = [this](Button& button, void (BaseGameManager::*action)()) {
        button.clicked.connect(*this, [this, action] {
            AudioManager::playButtonTap();
            (this->*action)();
        });
    };
    wire(*pauseButton, &BaseGameManager::showPauseGameMenu);
    wire(*resumeGameButton, &BaseGameManager::resumeGame);
    wire(*endGameButton, &BaseGameManager::quitGame);
    wire(*useLifeButton, &BaseGameManager::onUserContinueGameUsingLife);
    wire(*useLifeEndGameButton, &BaseGameManager::onUserDeclinedContinueGameUsingLife);
    // Wired apart from the rest because its handler plays the tap at its own volume, and the
    // shared wrapper would add a second sound.
    startButton->clicked.connect(*this, [this] { onStartButtonClick(); });
}

void BaseGameManager::onStart()
{
    refreshLevelText();
    errorDescriptionContainerGameObject->setActive(false);
    useLifeMenuContainerGameObject->setActive(false);
}

void BaseGameManager::onUpdate()
{
    // Only time in play counts. A pause changes the state, so it adds nothing to the total.
    if (currentGameState_ == GAME_STATE::GAME_IN_PROGRESS)
        currentGameStatistics->setTotalTimePlayed(currentGameStatistics->totalTimePlayed() + Time::delta());
    // Both tests are needed: a timer that has been stopped with nothing left must not count as
    // time running out.
    if (timer->isTimerUpdating() && timer->timeLeft() <= 0)
        timeUp();
}

void BaseGameManager::retire()
{
    // Steps still waiting on this component's tweens are dropped first, so none of them can carry
    // the game on after it has ended.
    killTweensOf(*this);
    setEnabled(false);
    acceptGridButtonsInput_ = false;
    // Only a pause has stopped the clock, so only then is it started again. A second call, such as
    // onDestroy after quitGame, finds GAME_OVER and leaves the time scale to whoever has set it
    // since.
    if (std::exchange(currentGameState_, GAME_STATE::GAME_OVER) == GAME_STATE::GAME_PAUSED)
        Time::setScale(1);
}

// --- Starting, pausing and quitting ---

void BaseGameManager::onStartButtonAnimationComplete()
{
    // From this state on the pause menu can open. Before it, showPauseGameMenu returns at once.
    currentGameState_ = GAME_STATE::GAME_READY_TO_START;
    scoreManager->showMultiplierFactorsBoostGUIIfNeeded();
    timer->showHideTimeAddBoostIndicator(BoosterEffects::getBoostTime(), true);
}

void BaseGameManager::onStartButtonClick()
{
    AudioManager::playButtonTap(START_TAP_VOLUME);
    // The game starts before the notification goes out, so listeners already find it in progress.
    startGame();
    SynchronousNotificationCenter::dispatchNotification(START_BUTTON_TAP_NOTIFICATION);
}

void BaseGameManager::startGame()
{
    currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
    // The first grid waits until the button is hidden. A pause during that wait finds no grid in
    // use, so resuming has nothing to lay out again.
    whenDone(*this, gridAnimationController->hideTapToStartButton(START_BANNER_SECONDS),
             [this] { createNextGrid(edition_.startsStraightAway, 0); });
}

void BaseGameManager::onApplicationPause(bool paused)
{
    // Only going to the background acts. On return the menu stays up until the player resumes.
    if (paused)
        showPauseGameMenu();
}

void BaseGameManager::showPauseGameMenu()
{
    // This also turns away a second pause, which would save GAME_PAUSED as the previous state and
    // leave resumeGame nothing else to return to.
    if (currentGameState_ != GAME_STATE::GAME_IN_PROGRESS && currentGameState_ != GAME_STATE::GAME_READY_TO_START)
        return;
    // Without a grid in use, or with one held for help, the pause only stops the clock. Otherwise
    // the lay-out, the rule, the timer and the input are all taken down here, and resumeGame
    // starts the grid again from the same recipe.
    gameNeedsANewGridOnResume_ = currentGridCreationInfoInUse_ && !isGridHeldForHelp_;
    if (gameNeedsANewGridOnResume_) {
        killGridLayoutSequence();
        RuleDisplayAnimation::ruleDisplayAnimationController->clearContainers();
        timer->endTimer();
        stopInput();
    }
    previousGameStateBeforePausing_ = std::exchange(currentGameState_, GAME_STATE::GAME_PAUSED);
    pauseScreen->setActive(true);
    Time::setScale(0);
}

void BaseGameManager::resumeGame()
{
    // Without this test a stray call would bring back the state saved at the last pause, even
    // after the game is over.
    if (!gamePaused())
        return;
    currentGameState_ = previousGameStateBeforePausing_;
    pauseScreen->setActive(false);
    Time::setScale(1);
    if (gameNeedsANewGridOnResume_) {
        // Completing the clearing at once removes the old grid before its recipe is laid out
        // again. The edition decides whether the blocks are generated anew.
        clearOutCurrentGridForNextOne(0).complete();
        layOutGrid(currentGridCreationInfoInUse_, edition_.regeneratesOnResume);
    }
}

void BaseGameManager::quitGame()
{
    // A verdict that the pause has held up must not end the game on its way out.
    retire();
    ScreenChangeHandler::screenChangeHandler->showHomeFromGameOver(true);
}

// --- Input and aids ---

void BaseGameManager::setAcceptGridButtonsInput(bool accept)
{
    // Tapped buttons and swipes have separate gates, and both are set here so that they open and
    // close together.
    acceptGridButtonsInput_ = touchInput->allowSwipeGestureDetection = accept;
}

void BaseGameManager::stopInput()
{
    setAcceptGridButtonsInput(false);
    // The flag is static, so it closes all the aids at once. Accepting input again does not reopen
    // it; that has to be done separately.
    BasePowerUp::allowPowerUpUsage = false;
}

std::array<BasePowerUp*, 4> BaseGameManager::allPowerUps() const
{
    // Each handle is dereferenced to get a plain pointer, so all four aids must be assigned in the
    // scene.
    return {&*timeFreezePowerUp, &*timeAddPowerUp, &*twoHintsPowerUp, &*twoChancesPowerUp};
}

void BaseGameManager::resetAllPowerUps() const
{
    std::ranges::for_each(allPowerUps(), &BasePowerUp::resetPowerUpProgressState);
}

void BaseGameManager::setStatsOnAllPowerUps() const
{
    std::ranges::for_each(allPowerUps(), &BasePowerUp::setUserEarnedOrBurnedPowerUpCountInStatistics);
}

// --- The level, the score and the moustache ---

void BaseGameManager::setLevelNum(int level)
{
    // Stored before the refresh, so that a text built from levelNum() shows the new level.
    levelNum_ = level;
    refreshLevelText();
    currentGameStatistics->setLevelNum(level);
}

void BaseGameManager::refreshLevelText() const
{
    if (levelTextGUI)
        levelTextGUI->setText(levelText());
}

int BaseGameManager::currentGameScore() const
{
    return scoreManager->currentGameScore();
}

void BaseGameManager::addToScore(float additionalScore)
{
    scoreManager->addToScore(additionalScore);
}

bool BaseGameManager::isHighScoreAchievedInGame() const
{
    return scoreManager->isHighScoreAchievedInGame();
}

Sequence BaseGameManager::runInitialScoreBoostAnimationIfNeeded()
{
    return scoreManager->runInitialScoreBoostAnimationIfNeeded();
}

void BaseGameManager::hideBoostHelpTextIndicators()
{
    scoreManager->hideMultiplierFactorsBoostGUIHelpTextIndicators();
    timer->hideTimeAddBoostHelpTextIndicators();
}

MoustacheLength& BaseGameManager::moustache()
{
    // A tracker must exist: its onCreate sets this handle and its DestroyStaticInstance clears it,
    // so calls outside that span have nothing to refer to.
    return *MoustacheLength::currentMoustacheLengthTracker;
}

void BaseGameManager::growMoustache(bool forceAnimation) const
{
    // The length and the statistics are updated either way. Without force, a gain of less than 4
    // points since the last drawing is just not drawn.
    moustache().updateProgress(*currentGameStatistics, MoustacheLength::GROWTH_SECONDS, forceAnimation);
}

float BaseGameManager::getMoustachePercentageProgress()
{
    // More than a read: it recalculates the length and writes the growth to the statistics, so the
    // result fits the grids counted so far.
    return moustache().getPercentageProgress(*currentGameStatistics);
}

float BaseGameManager::getMoustacheLengthInCentiMetreAtGameStart() const
{
    // Recorded when the tracker was created, so it stays put while the current length grows.
    return moustache().moustacheLengthInCentiMetreAtGameStart;
}

} // namespace bristlow::legacy
