// From one grid to the next: celebrations, levels, clearing out, the rule, the blocks, and the player's turn.
#include "character/celebration/confetti_screens.h"
#include "economy/aids/base_power_up.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/util.h"
#include "grid/view/layout/grid_block_layout.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "rules/core/grid_creation_info.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "session/bonus/bonus_manager.h"
#include "session/flow/default_game_manager.h"
#include "session/interludes/high_score_manager.h"
#include "session/interludes/moustache_length_milestone_notification.h"
#include "session/interludes/world_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/current_world.h"
#include "session/progress/level_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"

#include <utility>

namespace bristlow {
namespace {

// Short enough to look immediate, for calls that take a duration.
constexpr float AT_ONCE = 0.01f;
constexpr float CARD_CLOSING_SECONDS = 0.2f;
constexpr float DISAPPEAR_SECONDS = 0.7f;
constexpr float THEME_SECONDS = 1;
constexpr float APPEAR_SECONDS = 0.5f;

int getTotalGridsInWorldTillDate()
{
    return currentGameStatistics().getCurrentWorldGridCount();
}

} // namespace

// Decides what follows a grid, in this order: the marathon screen, a celebration, another grid of
// the level, a new world, a new level. The screens and announcements interrupt the flow and call
// back here when done, with forceShowGridOnly set so that celebrations are skipped. The delay is
// how long the last answer's card stays up.
void DefaultGameManager::createNextGrid(bool forceShowGridOnly, float flashCardAnimationDelayTime)
{
    // A call that comes during a pause or after the end is dropped here, not stored for later.
    if (currentGameState_ == GAME_STATE::GAME_PAUSED || hasEnded_)
        return;
    // There may be no plan, as after changeWorld has emptied the level. That counts as a used-up
    // level, and the order of the test keeps isLevelUp() from being called on null.
    WorldLevelInfo* plan = LevelDelegatorManager::manager().currentLevelInfo();
    const bool isLevelUsedUp = !plan || plan->isLevelUp();
    // Checked ahead of forceShowGridOnly, so a completed world ends the game even when only a grid
    // was asked for.
    if (isLevelUsedUp && showMarathonCompleteCongratulatoryScreenIfNeeded())
        return;
    if (!forceShowGridOnly && showCelebrationIfNeeded())
        return;

    if (!isLevelUsedUp) {
        currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
        // The recipe is drawn now but laid out only after the old grid has gone. The handler keeps
        // its own copy for that time.
        const auto recipe = plan->getNextGridCreationInfo();
        after(clearOutCurrentGridForNextOne(flashCardAnimationDelayTime),
              [this, recipe] { layOutGrid(recipe, false); });
    } else if (WorldDelegatorManager::manager().isWorldChangeRequired()) {
        changeWorld(flashCardAnimationDelayTime);
    } else {
        startNewLevel();
    }
}

// This method and createNextGrid call each other. After levelUp() there must be a plan with grids
// left, or another branch to take, or the calls would not come to an end.
void DefaultGameManager::startNewLevel()
{
    IlevelManager& levels = LevelDelegatorManager::manager();
    levels.levelUp();
    // A new level closes the last one's card at once.
    createNextGrid(levels.forceShowGridOnlyOnLevelUp(), 0);
}

void DefaultGameManager::changeWorld(float flashCardAnimationDelayTime)
{
    // Has to precede setNextWorld(), while currentWorld() is still the finished one.
    World::markWorldAsCompletedAtleastOnce(currentWorld().getWorldId());
    WorldsManager::currentWorldsManager->setNextWorld();
    setStatsOnAllPowerUps();
    LevelDelegatorManager::manager().setCurrentLevelInfo(std::nullopt);
    // One below the first level of a world, so that a step of one lands on it. With a minimum of 1
    // this sets 0.
    LevelDelegatorManager::manager().setLevelNum(MIN_LEVEL_NUM_AT_WORLD_START - 1);
    // The new world starts only when the old grid has left the screen.
    after(clearOutCurrentGridForNextOne(flashCardAnimationDelayTime),
          [] { WorldDelegatorManager::manager().startNewWorld(); });
}

// --- Between two grids ---

bool DefaultGameManager::showMarathonCompleteCongratulatoryScreenIfNeeded()
{
    const std::string& worldId = currentWorld().getWorldId();
    const int completedLevels = currentGameStatistics().getLevelNumReachedInWorldWithWorldId(worldId);
    if (!WorldsManager::currentWorldsManager->isCurrentWorldComplete(completedLevels))
        return false;

    World::markWorldAsCompletedAtleastOnce(worldId);
    // This state stays until the screen closes, and closing it leads to gameOver() instead of
    // another grid.
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    marathonCompletionCongratulatoryScreen_ =
        showScreen(PrefabPaths::MARATHON_COMPLETION_CONGRATULATORY_SCREEN_PREFAB_PATH);
    // The component is optional; a screen without it appears without the count.
    if (auto* screen = marathonCompletionCongratulatoryScreen_->findComponent<MarathonCompletionCongratulatoryScreen>())
        screen->setCompletedMessage(getTotalGridsInWorldTillDate());
    return true;
}

void DefaultGameManager::onMarathonCompleteCongratulatoryScreenClose()
{
    Util::destroyGameObject(marathonCompletionCongratulatoryScreen_);
    // Ends the game directly, without the shake and buzzer of a lost one.
    gameOver();
}

// Shows at most one celebration per call, high scores first. True means that the caller must stop,
// as the celebration itself brings the next grid later.
bool DefaultGameManager::showCelebrationIfNeeded()
{
    // The second check does not run if the first one shows a screen. Since closing a screen asks
    // for a grid only, a further celebration has to wait until after another grid.
    if (HighScoreScreensDelegatorManager::manager().showHighScoreScreenIfNeeded() ||
        showFullLengthMoustacheMilestoneScreenIfNeeded())
        return true;

    auto& milestones = *scene().moustacheLengthMilestoneNotificationController;
    const Sequence announcement =
        milestones.runMoustacheLengthMilestoneReachedAnimationIfNeeded(currentGameStatistics());
    // An empty sequence means that there is no milestone to announce, and the caller goes on to
    // the next grid.
    if (!announcement)
        return false;
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    after(announcement, [this] { createNextGrid(true, 0); });
    return true;
}

bool DefaultGameManager::showFullLengthMoustacheMilestoneScreenIfNeeded()
{
    IMoustacheLengthManager& moustache = MoustacheLengthDelegatorManager::manager();
    if (isFullLengthMoustacheMilestoneScreenDisplayedOnce_ ||
        !moustache.isFullMoustacheGrowthComplete(currentGameStatistics()) ||
        moustache.getMoustacheLengthInCentiMetreAtGameStart() <= IMoustacheLengthManager::MAX_MOUSTACHE_LENGTH)
        return false;

    moustache.updateProgress(currentGameStatistics(), IMoustacheLengthManager::GROWTH_SECONDS, true);
    // Set as the screen goes up, so that later calls return at the check above.
    isFullLengthMoustacheMilestoneScreenDisplayedOnce_ = true;
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    fullLengthMoustacheMilestoneScreen_ = showScreen(PrefabPaths::FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH);
    return true;
}

void DefaultGameManager::onFullLengthMoustacheMilestoneScreenClose()
{
    Util::destroyGameObject(fullLengthMoustacheMilestoneScreen_);
    onExtraNotificationScreenClose();
}

void DefaultGameManager::onExtraNotificationScreenClose()
{
    currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
    // Without the true, the celebration check would run again right after a celebration. The delay
    // is 0 because the player has already spent time on the screen.
    createNextGrid(true, 0);
}

// --- One grid ---

Sequence DefaultGameManager::clearOutCurrentGridForNextOne(float delay)
{
    // From here until the next grid is ready, markCorrectRowOrColumn has no answer to mark.
    gridPhase_ = GridPhase::NONE;
    GridRightOrWrongAnimation& feedback = *scene().gridAnimationController;
    // While a mistake is being explained its markers stay; they go with the card.
    if (std::exchange(mistake_, ERROR_INFO_TYPE::NONE) == ERROR_INFO_TYPE::NONE)
        feedback.deactivateAll();
    // The steps run one after another. After a right answer that makes 0.2 s of waiting, 0.2 s for
    // the card and 0.7 s for the blocks, so 1.1 s before the next layout.
    return makeSequence(*this)
        .appendInterval(delay)
        .append(feedback.closeCorrectFlashCard(CARD_CLOSING_SECONDS))
        .append(scene().currentGridInfo->runGridBlocksDisappearAnimation(DISAPPEAR_SECONDS));
}

void DefaultGameManager::layOutGrid(std::shared_ptr<GridCreationInfo> gridCreationInfo, bool forceGenerateGridBlocks)
{
    // The parameter is empty after the move, so everything below reads the recipe through the
    // member, which keeps it alive.
    currentGridCreationInfoInUse_ = std::move(gridCreationInfo);
    gridPhase_ = GridPhase::LAYING_OUT;
    const GridCreationInfo& recipe = *currentGridCreationInfoInUse_;
    OperatorCombination& rule = *recipe.operatorCombination;
    scene().currentGridInfo->operatorCombination = recipe.operatorCombination;
    recipe.getGridBlockInfoObjects(forceGenerateGridBlocks);

    resetAllPowerUps();
    // The old bonus has to go before a new one may be attached further down.
    BonusDelegatorManager::manager().removeCurrentBonus();
    hideErrorDescriptionGUI();
    scene().gridAnimationController->closeIncorrectFlashCard(AT_ONCE);
    // Moves the round counter on.
    LevelDelegatorManager::manager().setLevelNum(LevelDelegatorManager::manager().getLevelNum());
    // The count covers the grids so far, so the one being laid out is one more. With 12 counted,
    // the time is that of the 13th.
    GameTimerDelegatorManager::manager().onLayoutGrid(
        currentWorld().gameTime().getTimeForCurrentGrid(rule, getTotalGridsInWorldTillDate() + 1, recipe.gridSize));
    BonusDelegatorManager::manager().attemptToAttachBonus(recipe.gridSize);

    // The colours change alongside the rule's animation, not after it, and the layout waits for
    // the whole sequence.
    const Sequence introduction =
        makeSequence(*this)
            .append(rule.runRuleDisplayAnimation(shouldReadingTimeBeCalculated()))
            .join(MainGameColorThemeController::currentColorThemeController->setColorThemeWithStyles(
                *recipe.gridStyleInfo, THEME_SECONDS));
    currentGridLayoutSequence_ = after(introduction, [this] { layoutGridAfterGridSizeChangesAndRuleDisplay(); });
}

void DefaultGameManager::layoutGridAfterGridSizeChangesAndRuleDisplay()
{
    GridInfo& grid = *scene().currentGridInfo;
    scene().gridLayoutManager->layOutGrid(grid.currentGridNumbers());
    grid.setOperatorUIContainerProperties();
    // A developer override that marks the answer before the player's turn.
    if (const auto overrides = TestOpCombo::currentTestOpCombo; overrides && overrides->showCorrectRowColumn)
        scene().gridAnimationController->markLine(grid, grid.operatorCombination->answer(), AT_ONCE,
                                                  MarkerType::CORRECT_TYPE);

    // Without a help text the blocks appear straight away. With one, the grid is hidden and the
    // layout stops until the player dismisses it.
    if (!BonusDelegatorManager::manager().attemptToShowBonusHelpText()) {
        currentGridLayoutSequence_ = getGridBlocksAppearAnimationSequence();
        return;
    }
    scene().gameGridContainerGameObject->setActive(false);
    SynchronousNotificationCenter::registerForNotification(
        *this, DefaultBonusManager::BONUS_HELP_TEXT_DISMISSED_NOTIFICATION, [this] { onBonusHelpTextGUIDismissed(); });
}

void DefaultGameManager::onBonusHelpTextGUIDismissed()
{
    // Registered anew for each help text, so it is removed on its first use. Otherwise handlers
    // would pile up and start the blocks several times.
    SynchronousNotificationCenter::deregisterForNotification(
        *this, DefaultBonusManager::BONUS_HELP_TEXT_DISMISSED_NOTIFICATION);
    scene().gameGridContainerGameObject->setActive(true);
    currentGridLayoutSequence_ = getGridBlocksAppearAnimationSequence();
}

// Both ways out of the layout end here, with or without a help text. The player first gets the
// rule's reading time, then the blocks appear, and only then does the turn begin.
Sequence DefaultGameManager::getGridBlocksAppearAnimationSequence()
{
    GridInfo& grid = *scene().currentGridInfo;
    const Sequence appearance = makeSequence(*this)
                                    .appendInterval(grid.operatorCombination->getRuleDisplayReadingTime())
                                    .append(grid.runGridBlocksAppearAnimation(APPEAR_SECONDS, true));
    return after(appearance, [this] { onGridReady(); });
}

void DefaultGameManager::onGridReady()
{
    // The only place where a new grid is opened to answers. The phase is set before input is
    // allowed, and the timer is told last of the three, when the player can really answer.
    gridPhase_ = GridPhase::AWAITING_ANSWER;
    setAcceptGridButtonsInput(true);
    GameTimerDelegatorManager::manager().onGridReady();
    BasePowerUp::allowPowerUpUsage = true;
}

} // namespace bristlow
