// The manager's life, the start of a game, and what the other topics share.
#include "session/flow/default_game_manager.h"

#include "economy/aids/power_ups.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/util.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "services/analytics/analytics.h"
#include "session/flow/game_manager_delegator.h"
#include "session/input/touch_input.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/current_world.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

constexpr float START_TAP_VOLUME = 0.75f;
constexpr float START_BANNER_SECONDS = 0.3f;

} // namespace

void DefaultGameManager::ManagerAwake()
{
    const GameManagerDelegatorManager& delegator = *GameManagerDelegatorManager::currentDelegatorManager;
    // scene() dereferences this handle, so nothing may call it earlier, including the connection
    // below.
    scene_ = {delegator, delegator};
    scene().touchInput->onSwipe.connect(*this, [this](const SwipeGesture& gesture) { swipeGestureDetected(gesture); });
}

void DefaultGameManager::ManagerStart()
{
    Util::destroyGameObject(scene().specialCasesHelptextContainerRectTransform);
    // Virtual: in a burst game this clears the countdown as well.
    hideErrorDescriptionGUI();
    scene().useLifeMenuContainerGameObject->setActive(false);
}

void DefaultGameManager::ManagerUpdate()
{
    // Comes before the state is read, so a pause that takes effect here keeps this frame out of
    // the playing time.
    pauseIfOwed();
    // A press that would do nothing is out of the keys' way.
    if (scene().pauseButton)
        scene().pauseButton->focusable = canPause();
    if (currentGameState_ != GAME_STATE::GAME_IN_PROGRESS)
        return;
    CurrentGameStatistics& game = currentGameStatistics();
    game.setTotalTimePlayed(game.totalTimePlayed() + Time::delta());
    if (!checkTimeLeft())
        timeUp();
}

bool DefaultGameManager::checkTimeLeft()
{
    // Without a clock no grid can run out of time.
    return !GameTimerDelegatorManager::currentDelegatorManager || GameTimerDelegatorManager::manager().checkTimeLeft();
}

void DefaultGameManager::ManagerOnDestroy()
{
    // The time scale is global and outlives this manager. Without the reset, quitting from a
    // paused game would carry the pause into whatever runs next.
    if (currentGameState_ == GAME_STATE::GAME_PAUSED)
        Time::setScale(1);
    // From here on, after() drops the steps still pending, so an animation that ends late cannot
    // act on a scene being torn down.
    hasEnded_ = true;
    stopInput();
}

void DefaultGameManager::onStartButtonClick()
{
    AudioManager::playButtonTap(START_TAP_VOLUME);
    // The state changes before the banner has gone, so playing time already counts while it hides.
    currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
    after(scene().gridAnimationController->hideTapToStartButton(START_BANNER_SECONDS),
          [this] { createNextGrid(true, 0); });
    Analytics::markStartButtonTapped(Settings::currentGameMode, Settings::currentDifficultyLevel(),
                                     currentWorld().getWorldId());
    SynchronousNotificationCenter::dispatchNotification(IRunningGame::START_BUTTON_TAP_NOTIFICATION);
}

Sequence DefaultGameManager::after(const Tween& animation, Action step)
{
    // The flag is read when the animation ends, not when the step is queued, so ending the game
    // also cancels steps queued before.
    return whenDone(*this, animation, [this, step = std::move(step)] {
        if (!hasEnded_)
            step();
    });
}

// The answer is kept twice, here and on the touch input. Change both through this method, or the
// two will disagree.
void DefaultGameManager::setAcceptGridButtonsInput(bool accept)
{
    acceptGridButtonsInput_ = accept;
    scene().touchInput->allowSwipeGestureDetection = accept;
}

void DefaultGameManager::stopInput()
{
    setAcceptGridButtonsInput(false);
    // A static flag, so one assignment shuts out all the aids. Accepting grid input again does not
    // bring them back.
    BasePowerUp::allowPowerUpUsage = false;
}

std::array<BasePowerUp*, 4> DefaultGameManager::allPowerUps() const
{
    // Dereferences each handle, so all four aids must exist. The pointers own nothing and are
    // meant for use at once.
    return {&*scene().timeFreezePowerUp, &*scene().timeAddPowerUp, &*scene().twoHintsPowerUp,
            &*scene().twoChancesPowerUp};
}

void DefaultGameManager::resetAllPowerUps() const
{
    for (BasePowerUp* aid : allPowerUps())
        aid->resetPowerUpProgressState();
}

void DefaultGameManager::setStatsOnAllPowerUps() const
{
    for (const BasePowerUp* aid : allPowerUps())
        aid->setUserEarnedOrBurnedPowerUpCountInStatistics();
}

// The screen hangs under the parent container and the caller does not own it. To reach it later,
// store it in a Handle, as the continue offer does.
Node& DefaultGameManager::showScreen(const char* templatePath) const
{
    return instantiate(templatePath, *scene().parentContainerGameObject);
}

} // namespace bristlow
