// From one grid to the next: clearing out, the clock, the rule, the blocks, and the player's turn.
#include "economy/aids/base_power_up.h"
#include "economy/upgrades/booster_effects.h"
#include "foundation/notifications/notification_center.h"
#include "grid/view/layout/grid_block_layout.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "legacy/aspects/bonus_manager.h"
#include "legacy/game/base_game_manager.h"
#include "rules/core/grid_creation_info.h"
#include "session/timer/game_timer.h"

namespace bristlow::legacy {
namespace {

constexpr float AT_ONCE = 0.01f;
constexpr float CARD_SECONDS = 0.2f;
constexpr float LEVEL_UP_WAIT = 2;
constexpr float DISAPPEAR_SECONDS = 0.7f;
constexpr float APPEAR_SECONDS = 0.5f;

} // namespace

// Does nothing itself while the game is paused or when interruptPlay takes the turn. Whatever
// interrupts has to call this again when it is over, as closeInterlude does.
void BaseGameManager::createNextGrid(bool forceShowGridOnly, float flashCardAnimationDelayTime)
{
    if (gamePaused() || interruptPlay(forceShowGridOnly))
        return;
    // Ends the notification state that an interlude or the continue offer has set before coming
    // back here.
    currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
    // An empty recipe means that the level has no grid left. The recipe is captured by value, so
    // it lasts until the old blocks have gone.
    if (const Recipe next = takeNextGrid())
        whenDone(*this, clearOutCurrentGridForNextOne(flashCardAnimationDelayTime),
                 [this, next] { layOutGrid(next, false); });
    else
        onLevelUsedUp(forceShowGridOnly, flashCardAnimationDelayTime);
}

// With the flash card, the old grid has to be gone before the card opens, and the request waits
// for both. Without it the request goes out at once, since createNextGrid clears the old grid
// itself.
void BaseGameManager::createFirstGridOfLevel(bool showLevelUpFlashCard, bool forceShowGridOnly)
{
    const auto requestGrid = [this, forceShowGridOnly] { createNextGrid(forceShowGridOnly, 0); };
    if (!showLevelUpFlashCard) {
        requestGrid();
        return;
    }
    whenDone(*this, clearOutCurrentGridForNextOne(0), [this, requestGrid] {
        whenDone(*this, gridAnimationController->showLevelUpFlashCard(CARD_SECONDS, LEVEL_UP_WAIT), requestGrid);
    });
}

// The delay keeps the correct card up for longer, and the blocks leave after it has closed. After
// a right answer that is 0.2 s of waiting, 0.2 s of closing and 0.7 s of disappearing.
Sequence BaseGameManager::clearOutCurrentGridForNextOne(float delay)
{
    gridAnimationController->deactivateAll();
    return makeSequence(*this)
        .append(gridAnimationController->closeCorrectFlashCard(CARD_SECONDS).delay(delay))
        .append(currentGridInfo->runGridBlocksDisappearAnimation(DISAPPEAR_SECONDS));
}

void BaseGameManager::layOutGrid(Recipe gridCreationInfo, bool forceGenerateGridBlocks)
{
    // From here on the recipe is read through the member, because the parameter has been moved
    // from.
    currentGridCreationInfoInUse_ = std::move(gridCreationInfo);
    const GridCreationInfo& recipe = *currentGridCreationInfoInUse_;
    // judge and markCorrectRowOrColumn read the rule from currentGridInfo, so it has to be
    // replaced with each grid.
    currentGridInfo->operatorCombination = recipe.operatorCombination;
    recipe.getGridBlockInfoObjects(forceGenerateGridBlocks);

    resetAllPowerUps();
    bonusManager->removeCurrentBonus();
    errorDescriptionContainerGameObject->setActive(false);
    gridAnimationController->closeIncorrectFlashCard(AT_ONCE);
    // This sets the clock without starting it. It starts in onGridReady, when the blocks can be
    // swiped.
    setUpTimer(secondsFor(recipe));
    bonusManager->attemptToAttachBonus(recipe.gridSize);
    currentGridLayoutSequence_ = makeSequence(*this).append(introduce(recipe)).onComplete([this] { revealGrid(); });
}

void BaseGameManager::setUpTimer(int seconds) const
{
    timer->endTimer();
    timer->setMaxTime(seconds);
    timer->setProgressValue(seconds);
    // The boost comes on top of the grid's own time: 20 seconds with a boost of 5 sets 20 first
    // and then adds 5. With no boost, neither call is made.
    if (const int boost = BoosterEffects::getBoostTime(); boost > 0) {
        timer->incrementTime(boost);
        timer->setBoostTime(boost);
    }
}

void BaseGameManager::placeGridBlocks() const
{
    gridLayoutManager->layOutGrid(currentGridInfo->currentGridNumbers());
    currentGridInfo->setOperatorUIContainerProperties();
}

// True means that the help text has taken over, and that the blocks will appear when it is
// dismissed.
bool BaseGameManager::showBonusHelpIfNeeded()
{
    if (!bonusManager->attemptToShowBonusHelpText())
        return false;
    holdGridForHelp();
    gameGridContainerGameObject->setActive(false);
    constexpr auto DISMISSED = BonusManager::BONUS_HELP_TEXT_DISMISSED_NOTIFICATION;
    SynchronousNotificationCenter::registerForNotification(*this, DISMISSED, [this] {
        // The handler removes itself, so that a later dismissal doesn't make the blocks appear
        // again.
        SynchronousNotificationCenter::deregisterForNotification(*this, DISMISSED);
        gameGridContainerGameObject->setActive(true);
        runGridBlocksAppearAnimation();
    });
    return true;
}

void BaseGameManager::runGridBlocksAppearAnimation()
{
    isGridHeldForHelp_ = false;
    currentGridLayoutSequence_ = makeSequence(*this)
                                     .appendInterval(currentGridInfo->operatorCombination->getRuleDisplayReadingTime())
                                     .append(currentGridInfo->runGridBlocksAppearAnimation(APPEAR_SECONDS, true))
                                     .onComplete([this] { onGridReady(); });
}

// Input, clock and power-ups are opened together once the blocks have appeared, so reading the
// rule costs the player no time.
void BaseGameManager::onGridReady()
{
    setAcceptGridButtonsInput(true);
    timer->startTimer();
    BasePowerUp::allowPowerUpUsage = true;
}

void BaseGameManager::markCorrectRowOrColumn() const
{
    gridAnimationController->markLine(*currentGridInfo, currentGridInfo->operatorCombination->answer(), AT_ONCE,
                                      MarkerType::CORRECT_TYPE);
}

} // namespace bristlow::legacy
