/*
 * Plays a game of worlds divided into levels, with each level handing out its grids one recipe at
 * a time. takeNextGrid yields null once a level has nothing left, and onLevelUsedUp then starts
 * either the next level or the next world. Both routes meet in startNewLevel, which raises the
 * level number before using it; that is why a world change winds the number back to one below the
 * first. Most choices lean on the shared game statistics, which count the grids cleared in the
 * current world, and TestOpCombo can override some of them.
 */
#include "legacy/game/game_manager.h"

#include "economy/upgrades/booster_effects.h"
#include "economy/wallet/in_game_currency_local.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "legacy/aspects/score_manager.h"
#include "rules/core/grid_creation_info.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "services/ads/ad_manager.h"
#include "services/social/fb_login.h"
#include "session/api/moustache_length.h"
#include "session/progress/current_world.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow::legacy {
namespace {

constexpr float THEME_SECONDS = 1;

} // namespace

// The starting level is one below the first because startNewLevel adds one before it looks the
// level up. lastExplainedMistake is an upper limit in enum order: showErrorDescriptionIfNeeded
// stays silent about later kinds.
GameManager::GameManager()
    : BaseGameManager({
          .levelBeforeTheFirst = MIN_LEVEL_NUM_AT_WORLD_START - 1,
          .startsStraightAway = true,
          .regeneratesOnResume = true,
          .lastExplainedMistake = ERROR_INFO_TYPE::OPERATOR_SWAPPED,
          .rewardedVideoPlacement = AdManager::AD_PLACEMENT_POSITION_ON_CONTINUE_GAME_OPTION_REWARDED_VIDEO,
          .isLoggedIn = FBLogin::isLoggedInFB,
      })
{
}

void GameManager::onCreate()
{
    // The earlier manager is retired while the pointer still leads to it. Were the pointer moved
    // first, this call would retire the new manager instead.
    if (currentGameManger)
        currentGameManger->DestroyStaticInstance();
    currentGameManger = this;
    // showGameOverScreen makes its copy from this prefab. GameManager_old gets its own from
    // buildGameManagerOldScene.
    gameOverScreenPrefab = *PrefabResourcesUtil::loadPrefabInstance(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH);
    BaseGameManager::onCreate();
}

void GameManager::onStart()
{
    Util::destroyGameObject(specialCasesHelptextContainerRectTransform);
    BaseGameManager::onStart();
}

void GameManager::DestroyStaticInstance()
{
    retire();
    // Retiring a manager that is no longer the current one must leave the pointer to its successor
    // alone.
    if (currentGameManger == this)
        currentGameManger = nullptr;
}

// --- Levels and worlds ---

std::string GameManager::levelText() const
{
    using namespace TextUtil;
    // Before the first level the number stands one too low, so it is raised to the minimum for
    // display.
    std::string text = "LEVEL " + getNumericTextWithCorrectFontTag(std::max(levelNum(), MIN_LEVEL_NUM_AT_WORLD_START));
    // A world with 20 levels gives "LEVEL 3/20"; a count of zero or less leaves just "LEVEL 3".
    if (const int levels = currentWorld().getNumLevelsInWorld(); levels > 0)
        text += getTextWithCorrectOriginalWithoutZeroDescenderFontTag("/") + getNumericTextWithCorrectFontTag(levels);
    return text;
}

int GameManager::getTotalGridsInWorldTillDate() const
{
    return currentGameStatistics->getCurrentWorldGridCount();
}

GameManager::Recipe GameManager::takeNextGrid()
{
    // Null covers two cases: no level has been set up, as after changeWorld, or the present one
    // reports that it is finished.
    return currentLevelInfo_ && !currentLevelInfo_->isLevelUp() ? currentLevelInfo_->getNextGridCreationInfo()
                                                                : nullptr;
}

void GameManager::onLevelUsedUp(bool forceShowGridOnly, float flashCardAnimationDelayTime)
{
    // The world is checked first, since a finished world must not start another level. A world
    // change takes no notice of forceShowGridOnly, which here only withholds the flash card.
    if (isWorldChangeRequired())
        changeWorld(flashCardAnimationDelayTime);
    else
        startNewLevel(!forceShowGridOnly);
}

void GameManager::levelUp()
{
    const int levels = currentWorld().getNumLevelsInWorld();
    // With 20 levels, 19 leads to 20, and 20 or more leads back to the first. A world without a
    // positive count goes on rising.
    setLevelNum(levels > 0 && levelNum() >= levels ? MIN_LEVEL_NUM_AT_WORLD_START : levelNum() + 1);
}

void GameManager::startNewLevel(bool showLevelUpFlashCard)
{
    levelUp();
    // The override comes after levelUp so that it has the last word; a value below 1 leaves the
    // normal number in place.
    if (const auto overrides = TestOpCombo::currentTestOpCombo; overrides && overrides->levelNumToUse >= 1)
        setLevelNum(overrides->levelNumToUse);
    const int gridsCleared = getTotalGridsInWorldTillDate();
    currentLevelInfo_ = WorldLevelInfo::getWorldLevelInfoForCurrentWorld(levelNum(), gridsCleared);
    // A world's first level gets no flash card, even when one is asked for.
    createFirstGridOfLevel(showLevelUpFlashCard && levelNum() > MIN_LEVEL_NUM_AT_WORLD_START, gridsCleared < 1);
}

bool GameManager::isWorldChangeRequired() const
{
    // This goes by the level recorded in the statistics, because levelNum() wraps round in levelUp
    // and can be overridden.
    return WorldsManager::currentWorldsManager->isCurrentWorldComplete(
        currentGameStatistics->getLevelNumReachedInWorldWithWorldId(currentWorld().getWorldId()));
}

void GameManager::changeWorld(float flashCardAnimationDelayTime)
{
    // The finished world's id is needed here, so this comes before setNextWorld moves on.
    World::markWorldAsCompletedAtleastOnce(currentWorld().getWorldId());
    setStatsOnAllPowerUps();
    WorldsManager::currentWorldsManager->setNextWorld();
    // Without a level, takeNextGrid returns null, and from the lowered number the next levelUp
    // lands on the new world's first level.
    currentLevelInfo_.reset();
    setLevelNum(MIN_LEVEL_NUM_AT_WORLD_START - 1);
    whenDone(*this, clearOutCurrentGridForNextOne(flashCardAnimationDelayTime), [this] { startNewWorld(); });
}

void GameManager::startNewWorld()
{
    // Runs once the old grid is cleared away. No level has begun yet, so the theme is asked for by
    // the first level's number, not by levelNum().
    showInterlude(PrefabPaths::WORLD_CHANGE_OVER_SCREEN_PREFAB);
    RuleDisplayAnimation::ruleDisplayAnimationController->clearContainers();
    MainGameColorThemeController::currentColorThemeController->setColorThemeWithStyles(
        currentWorld().getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START));
}

bool GameManager::interruptPlay(bool forceShowGridOnly)
{
    if (forceShowGridOnly)
        return false;
    // At most one screen interrupts play: the first that is due returns true and the rest are not
    // tried.
    if (showOwnHighScoreScreenIfNeeded())
        return true;
    if (isFullLengthMoustacheMilestoneDue() && getMoustacheLengthInCentiMetreAtGameStart() > MAX_MOUSTACHE_LENGTH) {
        showFullLengthMoustacheMilestoneScreen();
        return true;
    }
    if (showFriendScreenIfNeeded())
        return true;
    // Once a leaderboard score is beaten, the moustache milestone is not tried, even if no
    // leaderboard appears.
    return isAnyLeaderboardScoreBeaten() ? showLeaderboardScreenIfNeeded() : showMoustacheMilestoneIfNeeded(true);
}

// --- One grid ---

int GameManager::secondsFor(const GridCreationInfo& recipe) const
{
    // The count covers grids already cleared, so the one about to be played is one more: after 7
    // cleared, time is set for grid 8.
    return currentWorld().gameTime().getTimeForCurrentGrid(*recipe.operatorCombination,
                                                           getTotalGridsInWorldTillDate() + 1, recipe.gridSize);
}

Sequence GameManager::introduce(const GridCreationInfo& recipe)
{
    MainGameColorThemeController& theme = *MainGameColorThemeController::currentColorThemeController;
    return makeSequence(*this)
        .append(recipe.operatorCombination->runRuleDisplayAnimation(true))
        .join(theme.setColorThemeWithStyles(*recipe.gridStyleInfo, THEME_SECONDS));
}

void GameManager::revealGrid()
{
    placeGridBlocks();
    if (const auto overrides = TestOpCombo::currentTestOpCombo; overrides && overrides->showCorrectRowColumn)
        markCorrectRowOrColumn();
    // If the bonus help appears, the blocks' animation is not started from here.
    if (!showBonusHelpIfNeeded())
        runGridBlocksAppearAnimation();
}

bool GameManager::judge(const Swipe& swipe) const
{
    const bool isRight = BaseGameManager::judge(swipe);
    const auto overrides = TestOpCombo::currentTestOpCombo;
    return overrides && overrides->cheatMode ? !swipe.correctRowNum() : isRight;
}

void GameManager::onGridCleared()
{
    growMoustache(false);
    // The amount is worked out from the whole count of cleared grids, and the present multiplier
    // applies to all of it: a count worth 10 at factor 2 gives 20.
    gameCurrencyManager->setInGameCurrencyCountScoreBased(
        scoreManager->currencyMultiplierFactor() *
        BoosterEffects::getDiamondsForGridsCleared(currentGameStatistics->numGridsCleared()));
}

} // namespace bristlow::legacy
