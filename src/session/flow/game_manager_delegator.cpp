/*
 * Connects the scene to the logic of the running game, in both directions. Button clicks, grid
 * taps and the back key go in to the game manager, while calls from outside arrive through
 * IRunningGame and are passed on to the manager that knows the answer. Creation publishes this
 * object and listens for grid taps, the start wires the buttons, and destruction undoes the
 * registrations. It holds scene references but no game state, so each answer comes from a manager
 * at the time of the call.
 */
#include "session/flow/game_manager_delegator.h"

#include "foundation/notifications/notification_center.h"
#include "grid/view/controls/grid_swipe_button.h"
#include "screens/navigation/android_back_button.h"
#include "session/input/swiped_line.h"
#include "session/interludes/high_score_manager.h"
#include "session/interludes/world_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/lives_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/progress/score_manager.h"
#include "session/timer/game_timer_manager.h"

namespace bristlow {

void GameManagerDelegatorManager::onCreate()
{
    BaseDelegatorManager::onCreate();
    IRunningGame::current = {*this, *this};
    // Registered with a static handler, which reaches the game through manager() and needs no
    // object of its own.
    SynchronousNotificationCenter::registerForNotification(*this, GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION,
                                                           onGridButtonTap);
}

void GameManagerDelegatorManager::onStart()
{
    // Without a delegate there is nothing to drive, so the buttons stay unwired and the back key
    // unregistered.
    if (!getDelegate())
        return;
    BaseDelegatorManager::onStart();
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
    wire(*startButton, &IGameManager::onStartButtonClick);
    wire(*pauseButton, &IGameManager::onPauseButtonClick);
    wire(*resumeGameButton, &IGameManager::onResumeButtonClick);
    wire(*endGameButton, &IGameManager::onQuitButtonClick);
    wire(*useLifeButton, &IGameManager::OnContinueGameUsingLifeButtonClick);
    wire(*useLifeEndGameButton, &IGameManager::onEndGameButtonClick);
    // These two buttons get a second handler, which gives up the back key. Otherwise a press
    // during the ending could still pause or resume the game.
    for (const Handle<Button>& button : {endGameButton, useLifeEndGameButton})
        button->clicked.connect(*this, [this] { leaveBackButtonHandling(); });
}

void GameManagerDelegatorManager::wire(Button& button, void (IGameManager::*onClick)())
{
    // The delegate is looked up at each click, not captured when wiring, so a click that finds
    // none is ignored.
    button.clicked.connect(*this, [this, onClick] {
        if (IGameManager* game = getDelegate())
            (game->*onClick)();
    });
}

void GameManagerDelegatorManager::handleAndroidBackButtonPress()
{
    // The key works as a toggle: it resumes a paused game and asks for a pause in every other
    // state. Whether a pause is possible just then is left to the manager.
    if (manager().getCurrentGameState() == GAME_STATE::GAME_PAUSED)
        manager().onResumeButtonClick();
    else
        manager().onPauseButtonClick();
}

void GameManagerDelegatorManager::DestroyStaticInstance()
{
    SynchronousNotificationCenter::deregisterForNotification(*this, GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION);
    leaveBackButtonHandling();
    BaseDelegatorManager::DestroyStaticInstance();
    // Cleared only if it still points here. If another object has published itself in the
    // meantime, its entry must survive the end of this one.
    if (IRunningGame::current == this)
        IRunningGame::current = nullptr;
}

void GameManagerDelegatorManager::leaveBackButtonHandling() const
{
    // Can run twice for one game, first from an end button and again from DestroyStaticInstance,
    // so deregistering has to bear repetition.
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
}

void GameManagerDelegatorManager::onGridButtonTap(const Notification& tap)
{
    // A tap that does not amount to a line is dropped.
    const std::optional<Swipe> line = lineOfButtonTap(tap);
    if (!line)
        return;
    // The column is tried first. What remains is taken to be a row, so value() relies on a swipe
    // without a column having a row number.
    if (const auto column = line->correctColNum())
        manager().topToBottomSwipe(*column, true);
    else if (line->correctSwipeDirection() == SwipeDirection::LEFT_TO_RIGHT)
        manager().leftToRightSwipe(line->correctRowNum().value(), true);
    else
        manager().rightToLeftSwipe(line->correctRowNum().value(), true);
}

CurrentGameStatistics& GameManagerDelegatorManager::getCurrentGameStatistics() const
{
    return currentGameStatistics();
}

// This and the forwarding calls below look their manager up each time and store nothing here.
int GameManagerDelegatorManager::currentGameScore() const
{
    return ScoreDelegatorManager::manager().currentGameScore();
}

void GameManagerDelegatorManager::addToScore(float additionalScore)
{
    ScoreDelegatorManager::manager().addToScore(additionalScore);
}

bool GameManagerDelegatorManager::isHighScoreAchievedInGame() const
{
    return ScoreDelegatorManager::manager().isHighScoreAchievedInGame();
}

float GameManagerDelegatorManager::getMoustachePercentageProgress()
{
    return MoustacheLengthDelegatorManager::manager().getPercentageProgress(currentGameStatistics());
}

float GameManagerDelegatorManager::getMoustacheLengthInCentiMetreAtGameStart() const
{
    return MoustacheLengthDelegatorManager::manager().getMoustacheLengthInCentiMetreAtGameStart();
}

Sequence GameManagerDelegatorManager::runInitialScoreBoostAnimationIfNeeded()
{
    return ScoreDelegatorManager::manager().runInitialScoreBoostAnimationIfNeeded();
}

void GameManagerDelegatorManager::onStartButtonAnimationComplete()
{
    // The state is set before the lives, score and timer managers are told, so that they already
    // act in a game that is ready to start.
    manager().setCurrentGameState(GAME_STATE::GAME_READY_TO_START);
    LivesDelegatorManager::manager().onStartButtonAnimationComplete();
    ScoreDelegatorManager::manager().showMultiplierFactorsBoostGUIIfNeeded();
    GameTimerDelegatorManager::manager().showTimeAddBoostIndicatorIfNecessary();
}

void GameManagerDelegatorManager::hideBoostHelpTextIndicators()
{
    ScoreDelegatorManager::manager().hideMultiplierFactorsBoostGUIHelpTextIndicators();
    GameTimerDelegatorManager::manager().hideTimeAddBoostHelpTextIndicators();
}

void GameManagerDelegatorManager::onHighScoreScreenClose()
{
    HighScoreScreensDelegatorManager::manager().onHighScoreScreenClose();
}

void GameManagerDelegatorManager::onWorldChangeOverScreenClose()
{
    WorldDelegatorManager::manager().onWorldChangeOverScreenClose();
}

} // namespace bristlow
