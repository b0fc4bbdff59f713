// The pause menu. A pause is no time to think: a grid that it interrupts comes back with new blocks.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/flow/default_game_manager.h"
#include "session/timer/game_timer_manager.h"

#include <utility>

namespace bristlow {

void DefaultGameManager::ManagerOnApplicationPause(bool pauseStatus)
{
    isPauseOwed_ = pauseStatus;
    pauseIfOwed();
}

/// A window runs on in the background. If it got there during a milestone, the next grid's clock must not start.
void DefaultGameManager::pauseIfOwed()
{
    if (!isPauseOwed_)
        return;
    showPauseGameMenu();
    isPauseOwed_ = currentGameState_ != GAME_STATE::GAME_PAUSED;
}

void DefaultGameManager::onPauseButtonClick()
{
    AudioManager::playButtonTap();
    showPauseGameMenu();
}

void DefaultGameManager::onResumeButtonClick()
{
    AudioManager::playButtonTap();
    resumeGame();
}

void DefaultGameManager::onQuitButtonClick()
{
    AudioManager::playButtonTap();
    quitGame();
}

bool DefaultGameManager::canPause() const
{
    return currentGameState_ == GAME_STATE::GAME_IN_PROGRESS || currentGameState_ == GAME_STATE::GAME_READY_TO_START;
}

void DefaultGameManager::showPauseGameMenu()
{
    if (!canPause())
        return;
    // In the other phases a step is pending, which simply goes on afterwards.
    if (gridPhase_ == GridPhase::LAYING_OUT || gridPhase_ == GridPhase::AWAITING_ANSWER)
        abandonGrid();
    scene().pauseScreen->setActive(true);
    logDebug("The game pauses");
    previousGameStateBeforePausing_ = std::exchange(currentGameState_, GAME_STATE::GAME_PAUSED);
    Time::setScale(0);
}

void DefaultGameManager::abandonGrid()
{
    currentGridLayoutSequence_.kill();
    RuleDisplayAnimation::ruleDisplayAnimationController->clearContainers();
    GameTimerDelegatorManager::manager().onShowPauseGameMenu();
    stopInput();
    gameNeedsANewGridOnResume_ = true;
}

void DefaultGameManager::resumeGame()
{
    if (currentGameState_ != GAME_STATE::GAME_PAUSED || hasEnded_)
        return;
    scene().pauseScreen->setActive(false);
    logDebug("The game resumes");
    Time::setScale(1);
    currentGameState_ = previousGameStateBeforePausing_;
    if (std::exchange(gameNeedsANewGridOnResume_, false)) {
        // The old blocks must not be read against the new targets.
        clearOutCurrentGridForNextOne(0).complete();
        layOutGrid(currentGridCreationInfoInUse_, true);
    }
}

void DefaultGameManager::endBeforeClosing()
{
    if (hasEnded_)
        return;
    showPauseGameMenu();
    if (currentGameState_ == GAME_STATE::GAME_PAUSED)
        return quitGame();
    // Between grids, at the continue offer or in the shake, the game has been played all the same.
    if (currentGameState_ != GAME_STATE::GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW)
        gameOver();
}

void DefaultGameManager::quitGame()
{
    if (currentGameState_ != GAME_STATE::GAME_PAUSED || hasEnded_)
        return;
    Time::setScale(1);
    if (previousGameStateBeforePausing_ == GAME_STATE::GAME_IN_PROGRESS) {
        scene().pauseScreen->setActive(false);
        gameOver();
    } else {
        hasEnded_ = true;
        ScreenChangeHandler::screenChangeHandler->showHomeFromGameOver(true);
    }
}

} // namespace bristlow
