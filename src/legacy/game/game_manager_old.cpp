/*
 * Plays one unbroken run of levels and, once per player, explains that a rule need not be a sum.
 * Each level builds its LevelInfo from the raised level number, and its recipes are used until it
 * reports a level up. The help panel depends on a saved flag: onStart either destroys the panel or
 * parks it out of sight, and revealGrid brings it in for a rule that is not a sum. Closing the
 * panel sets the flag and lets the waiting grid appear.
 */
#include "legacy/game/game_manager_old.h"

#include "engine/tween/node_tweens.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "grid/view/grid_info.h"
#include "legacy/aspects/moustache_length.h"
#include "rules/core/numbers/result_rule.h"
#include "services/social/fb_login.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow::legacy {
namespace {

// The constructor passes on 8, and the first levelUp makes it 9.
constexpr int FIRST_LEVEL = 9;
// Anchors are fractions of the parent, so adding 1 to y moves a panel up by the parent's full
// height: 0.3 to 0.6 becomes 1.3 to 1.6.
constexpr Vec2 ONE_SCREEN_UP{0, 1};
constexpr float HELP_SLIDE_SECONDS = 0.5f;

} // namespace

// prefersFriendsBoard makes showScreenAfterGame put the friends' board ahead of completed
// achievements and leave out the game-over screen beside it.
GameManager_old::GameManager_old()
    : BaseGameManager({
          .levelBeforeTheFirst = FIRST_LEVEL - 1,
          .lastExplainedMistake = ERROR_INFO_TYPE::MIN_1_BLOCK_CRITERIA_MISMATCH,
          .prefersFriendsBoard = true,
          .isLoggedIn = FBLogin::hasSession,
      })
{
}

void GameManager_old::onCreate()
{
    currentGameManger = this;
    BaseGameManager::onCreate();
}

void GameManager_old::onStart()
{
    Node& help = *specialCasesHelptextContainerRectTransform;
    specialCaseHelptextAlreadyShown_ = PlayerPrefsX::GetBool(getSpecialCaseHelpTextShownSaveKey());
    // Once the panel is destroyed its handle must not be used again; revealGrid and
    // closeSpecialCaseHelpTextScreen check the flag for that reason.
    if (specialCaseHelptextAlreadyShown_) {
        help.destroy();
    } else {
        // The resting place is saved before the shift, as both slides are worked out from it.
        specialCasesHelptextContainerRectTransformAnchorMinMax_ = help.anchors();
        help.setAnchors(help.anchors().shifted(ONE_SCREEN_UP)).setActive(false);
    }
    BaseGameManager::onStart();
}

void GameManager_old::onStatisticsClosed()
{
    // gameOver calls this after the last growth and before the game is recorded, so the record
    // holds the final length.
    currentGameStatistics->setMoustacheLength(moustache().moustacheLengthInCentiMetre);
}

// --- Levels ---

std::string GameManager_old::levelText() const
{
    return TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag("LEVEL ") +
           TextUtil::getNumericTextWithCorrectFontTag(levelNum());
}

GameManager_old::Recipe GameManager_old::takeNextGrid()
{
    return currentLevelInfo_ && !currentLevelInfo_->isLevelUp() ? currentLevelInfo_->getNextGridCreationInfo()
                                                                : nullptr;
}

void GameManager_old::onLevelUsedUp(bool forceShowGridOnly, float /*flashCardAnimationDelayTime*/)
{
    startNewLevel(!forceShowGridOnly);
}

void GameManager_old::levelUp()
{
    // There is no last level to wrap at. The moustache grows here with each level, where
    // GameManager grows it in onGridCleared.
    setLevelNum(levelNum() + 1);
    growMoustache(false);
}

void GameManager_old::startNewLevel(bool showLevelUpFlashCard)
{
    levelUp();
    // The level is built from the number levelUp has just raised; swapping the two would replay
    // the old level.
    currentLevelInfo_.emplace(levelNum());
    createFirstGridOfLevel(showLevelUpFlashCard, false);
}

bool GameManager_old::interruptPlay(bool forceShowGridOnly)
{
    // Asked every time: it is what brings the length up to date for the milestones.
    const bool isFullLengthDue = isFullLengthMoustacheMilestoneDue();
    // A forced grid skips these screens but still reaches the milestone check at the end.
    if (!forceShowGridOnly) {
        if (showOwnHighScoreScreenIfNeeded())
            return true;
        if (isFullLengthDue) {
            showFullLengthMoustacheMilestoneScreen();
            return true;
        }
        if (showFriendScreenIfNeeded() || showLeaderboardScreenIfNeeded())
            return true;
    }
    return showMoustacheMilestoneIfNeeded(false);
}

// --- One grid ---

int GameManager_old::secondsFor(const GridCreationInfo& recipe) const
{
    // Time depends on the level and the difficulty setting, not on how many grids were cleared.
    return GameTime::getTimeForCurrentMatchCase(levelNum(), *recipe.operatorCombination,
                                                Settings::currentDifficultyLevel(), recipe.gridSize);
}

Sequence GameManager_old::introduce(const GridCreationInfo& recipe)
{
    // The blocks go down before the rule is shown, whereas GameManager places them in revealGrid.
    placeGridBlocks();
    // Placed this early, they could be studied before the clock runs.
    for (const GridBlock* block : currentGridInfo->blocks())
        block->node().setScale(0);
    return recipe.operatorCombination->runRuleDisplayAnimation(true);
}

void GameManager_old::revealGrid()
{
    // Bonus help goes first. The special-case flag stays unset, so that panel can still come with
    // a later grid.
    if (showBonusHelpIfNeeded())
        return;
    // The cast gives null for any other kind of rule, which makes isSum false.
    const bool isSum = dynamic_cast<const ResultMatchOperatorCombination*>(currentGridInfo->operatorCombination.get());
    if (isSum || specialCaseHelptextAlreadyShown_)
        runGridBlocksAppearAnimation();
    else
        showSpecialCaseHelpTextScreen();
}

// --- The help panel ---

void GameManager_old::showSpecialCaseHelpTextScreen()
{
    holdGridForHelp();
    specialCasesHelptextContainerRectTransform->setActive(true);
    tweenAnchors(*specialCasesHelptextContainerRectTransform, specialCasesHelptextContainerRectTransformAnchorMinMax_,
                 HELP_SLIDE_SECONDS);
}

void GameManager_old::closeSpecialCaseHelpTextScreen()
{
    // The flag is set at once but the panel takes half a second to leave, so a second tap in that
    // time ends here instead of starting the grid twice.
    if (specialCaseHelptextAlreadyShown_)
        return;
    markSpecialCaseHelpTextShownToPlayer();
    Node& help = *specialCasesHelptextContainerRectTransform;
    // The button can be pressed while the panel is still sliding in, and that slide would pull
    // against this one.
    killTweensOf(help);
    const Anchors above = specialCasesHelptextContainerRectTransformAnchorMinMax_.shifted(ONE_SCREEN_UP);
    // The grid waits until the panel is gone, so it does not appear behind it.
    whenDone(*this, tweenAnchors(help, above, HELP_SLIDE_SECONDS), [this] {
        Util::destroyGameObject(specialCasesHelptextContainerRectTransform);
        runGridBlocksAppearAnimation();
    });
}

void GameManager_old::markSpecialCaseHelpTextShownToPlayer()
{
    // The member serves the rest of this game; the saved value is what onStart reads next time.
    specialCaseHelptextAlreadyShown_ = true;
    PlayerPrefsX::SetBool(getSpecialCaseHelpTextShownSaveKey(), true);
}

} // namespace bristlow::legacy
