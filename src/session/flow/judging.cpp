// The player's answer, or the lack of one, and what follows from it.
#include "economy/aids/power_ups.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/wallet/in_game_currency_local.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/localization/localization_manager.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "rules/core/operator_combination.h"
#include "session/bonus/bonus_manager.h"
#include "session/flow/default_game_manager.h"
#include "session/input/swiped_line.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/level_manager.h"
#include "session/progress/lives_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/progress/positive_words_vocabulary.h"
#include "session/progress/score_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

constexpr float TAP_VOLUME = 0.7f;
constexpr float AT_ONCE = 0.01f;
constexpr float CARD_SECONDS = 0.2f;
// How long each card stays up.
constexpr float RIGHT_CARD_WAIT = 0.2f;
// Longer than for a right answer, which gives the player time to see what went wrong.
constexpr float WRONG_CARD_WAIT = 0.5f;
constexpr float TIME_UP_WAIT = 1.5f;

/// Null when there is nothing to explain.
const char* explanationKey(ERROR_INFO_TYPE mistake)
{
    // A mistake without a text of its own falls through to null, which keeps the panel hidden.
    switch (mistake) {
    case ERROR_INFO_TYPE::ROW_SWIPED_IN_PLACE_OF_COLUMN: return "errorDescription.swipeColumn";
    case ERROR_INFO_TYPE::COLUMNS_SWIPED_IN_PLACE_OF_ROW: return "errorDescription.swipeRow";
    case ERROR_INFO_TYPE::MIN_1_BLOCK_CRITERIA_MISMATCH: return "errorDescription.minimum1Block";
    case ERROR_INFO_TYPE::ALL_BLOCKS_UNIQUE_CRITERIA_REQD: return "errorDescription.allUnique";
    case ERROR_INFO_TYPE::OPERATOR_SWAPPED: return "errorDescription.operatorSwap";
    default: return nullptr;
    }
}

} // namespace

void DefaultGameManager::swipeGestureDetected(const SwipeGesture& gesture)
{
    // Tested here as well as in receivedPlayerInput, because the swipe sound would otherwise play
    // while no answer is accepted.
    if (!acceptGridButtonsInput_)
        return;
    if (const auto line = lineOfGesture(gesture, *scene().currentGridInfo)) {
        AudioManager::playSwipeSound();
        // Passes false, since the swipe has already made its own sound.
        receivedPlayerInput(*line, false);
    }
}

void DefaultGameManager::leftToRightSwipe(int rowNum, bool playTapSound)
{
    receivedPlayerInput({SwipeDirection::LEFT_TO_RIGHT, rowNum}, playTapSound);
}

void DefaultGameManager::rightToLeftSwipe(int rowNum, bool playTapSound)
{
    receivedPlayerInput({SwipeDirection::RIGHT_TO_LEFT, rowNum}, playTapSound);
}

void DefaultGameManager::topToBottomSwipe(int colNum, bool playTapSound)
{
    receivedPlayerInput({SwipeDirection::UP_TO_DOWN, colNum}, playTapSound);
}

// All answers meet here, from gestures as well as from buttons. An accepted answer closes the
// input, is checked against the clock and then judged, and exactly one of three outcomes follows.
void DefaultGameManager::receivedPlayerInput(const Swipe& swipe, bool playTapSound)
{
    // A line outside the current grid is ignored without stopping the clock or using up the turn.
    if (!acceptGridButtonsInput_ || !swipe.liesIn(scene().currentGridInfo->currentGridNumbers()))
        return;
    // The clock stops before it is read, so an answer in the frame it reaches 0 still counts.
    GameTimerDelegatorManager::manager().onReceivedPlayerInput();
    if (playTapSound)
        AudioManager::playButtonTap(TAP_VOLUME);
    // Closed before judging, so a second tap during the animations cannot answer the same grid
    // again.
    stopInput();
    gridPhase_ = GridPhase::ANSWERED;
    // The chance is spent before the answer is judged, so onWrongSwipe sees what is left after
    // this one. With two chances, the first wrong answer leaves one and the second leaves none.
    if (scene().twoChancesPowerUp->isPowerUpCurrentlyInUse())
        scene().twoChancesPowerUp->opportunityUsedUp();

    // Time comes first: without any left, even a right answer counts as time up.
    if (!checkTimeLeft())
        timeUp();
    else if (judge(swipe))
        onUserCorrectAnswer(swipe);
    else
        onWrongSwipe(swipe);
}

bool DefaultGameManager::judge(const Swipe& swipe) const
{
    OperatorCombination& rule = *scene().currentGridInfo->operatorCombination;
    // Cleared for each attempt, so that a mistake found in an earlier one is not explained after
    // this one.
    rule.errorInfo = {};
    const bool isRight = rule.isMatchConditionAchieved(swipe);
    const auto overrides = TestOpCombo::currentTestOpCombo;
    // In cheat mode the rule's verdict is set aside: a swipe down a column passes and one along a
    // row fails.
    return overrides && overrides->cheatMode ? !swipe.correctRowNum() : isRight;
}

void DefaultGameManager::onUserCorrectAnswer(const Swipe& swipe)
{
    const GridInfo& grid = *scene().currentGridInfo;
    CurrentGameStatistics& game = currentGameStatistics();
    GameTimerDelegatorManager::manager().onPlayerInputCorrectResult();
    resetAllPowerUps();
    ScoreDelegatorManager::manager().gridCleared();
    BonusDelegatorManager::manager().gridCleared(true);
    grid.operatorCombination->markOperatorResult(true);
    // The recipe is let go of, but the grid still holds the rule, which the animation below may
    // need.
    currentGridCreationInfoInUse_ = nullptr;
    CurrentGameStatisticsDelegatorManager::manager().onPlayerInputCorrectResult();
    MoustacheLengthDelegatorManager::manager().updateProgress(game, IMoustacheLengthManager::GROWTH_SECONDS, false);
    // Worked out from the game's whole count of cleared grids, not added up grid by grid. A
    // multiplier of 2 with 5 diamonds for that count sets 10. It relies on the statistics having
    // been updated above.
    scene().gameCurrencyManager->setInGameCurrencyCountScoreBased(
        BoosterEffects::getDiamondMultiplier() * BoosterEffects::getDiamondsForGridsCleared(game.numGridsCleared()));

    const std::string praise = PositiveWordsVocabulary::currentPositiveWordsVocabulary->retrievePhraseIfTime(
        LevelDelegatorManager::manager().getLevelNum());
    after(scene().gridAnimationController->runGridRightAnimation(grid, swipe.correctRowNum(), swipe.correctColNum(),
                                                                 swipe.correctSwipeDirection(), praise),
          [this] { createNextGrid(false, RIGHT_CARD_WAIT); });
}

// Either gives the same grid back for another try or makes the mistake final. Only the final case
// marks the rule as failed, informs the statistics and costs a life.
void DefaultGameManager::onWrongSwipe(const Swipe& swipe)
{
    const GridInfo& grid = *scene().currentGridInfo;
    GridRightOrWrongAnimation& feedback = *scene().gridAnimationController;
    BonusDelegatorManager::manager().gridCleared(false);
    const Sequence verdict = feedback.runGridWrongAnimation(grid, swipe.correctRowNum(), swipe.correctColNum(),
                                                            swipe.correctSwipeDirection());
    // The card waits 0.5 s and takes 0.2 s to close. As this is part of the verdict, whatever
    // follows the verdict waits for it too.
    verdict.append(feedback.closeIncorrectFlashCard(CARD_SECONDS).delay(WRONG_CARD_WAIT));

    const TwoChancesPowerUp& chances = *scene().twoChancesPowerUp;
    // Leaves before mistake_ is set and the power-ups are reset, so the aid is still in use for
    // the next try.
    if (chances.isPowerUpCurrentlyInUse() && chances.isAnyOpportunityLeft()) {
        after(verdict, [this] { onGridWrongAnimationCompleteWithMultipleSwipeAidInProgress(); });
        return;
    }
    // Kept beyond this method: showErrorDescriptionIfNeeded reads it later, and clearing out the
    // grid resets it.
    mistake_ = grid.operatorCombination->errorInfo.type();
    grid.operatorCombination->markOperatorResult(false);
    GameTimerDelegatorManager::manager().onPlayerInputIncorrectResult();
    CurrentGameStatisticsDelegatorManager::manager().onPlayerInputIncorrectResult();
    resetAllPowerUps();
    onUserWrongAnswer(verdict);
}

// Reopens the grid already on show, so no recipe is drawn and no life is lost.
void DefaultGameManager::onGridWrongAnimationCompleteWithMultipleSwipeAidInProgress()
{
    GridRightOrWrongAnimation::letSwipeAgain(*scene().currentGridInfo);
    gridPhase_ = GridPhase::AWAITING_ANSWER;
    setAcceptGridButtonsInput(true);
    GameTimerDelegatorManager::manager().onGridWrongAnimationCompleteWithMultipleSwipeAidInProgress();
}

void DefaultGameManager::timeUp()
{
    // Repeated here so that the method does not rely on its caller having closed the input.
    stopInput();
    gridPhase_ = GridPhase::ANSWERED;
    GameTimerDelegatorManager::manager().onTimeUp();
    scene().currentGridInfo->operatorCombination->markOperatorResult(false);
    scene().gridAnimationController->openTimeUpFlashCardAnimation(CARD_SECONDS);
    // The banner comes down even if the player quits meanwhile.
    makeSequence(*this).appendInterval(TIME_UP_WAIT).onComplete([this] { onTimeUpFlashCardClosingStarted(); });
}

void DefaultGameManager::onTimeUpFlashCardClosingStarted()
{
    const Sequence closing = scene().gridAnimationController->closeTimeUpFlashCardAnimation(CARD_SECONDS, 0);
    // If the player has quit during the 1.5 s wait, the game is already accounted for and must not
    // lose a life or end again.
    if (hasEnded_)
        return;
    GridRightOrWrongAnimation::muteAll(*scene().currentGridInfo);
    onUserWrongAnswer(closing);
}

// Common end of a wrong answer and of time running out. The choices are the life menu, the offer
// to continue, and the end of the game, in that order. In the last case the shake is joined to the
// running animation, so it plays alongside it, and gameOver() waits for both.
void DefaultGameManager::onUserWrongAnswer(const Sequence& existingAnimationSequence)
{
    ILivesManager& lives = LivesDelegatorManager::manager();
    // The life is taken before the question whether any is left. With one life remaining, this
    // answer leaves none and the life menu is passed over.
    lives.markLifeUsedUp();
    if (lives.isAnyLifeLeft())
        after(existingAnimationSequence, [this] { showLifeLeftContainer(); });
    else if (!checkIfGameCanBeContinued(existingAnimationSequence))
        after(existingAnimationSequence.join(runGameOverShakeSequence()), [this] { gameOver(); });
}

// Shows or hides the panel to suit the last mistake and returns that mistake, so a caller can tell
// whether there was one.
ERROR_INFO_TYPE DefaultGameManager::showErrorDescriptionIfNeeded()
{
    const char* key = explanationKey(mistake_);
    scene().errorDescriptionContainerGameObject->setActive(key != nullptr);
    if (key) {
        // The tag in front of the text sets the line spacing to 80%.
        LocalizationManager::setupTextGUIWithReadyText(
            scene().errorDescriptionTextGUI,
            "<line-height=80%>" + LocalizationManager::getLocalizedTextForCurrentLanguage(key));
    }
    return mistake_;
}

void DefaultGameManager::hideErrorDescriptionGUI()
{
    // Only the panel goes; mistake_ keeps its value.
    scene().errorDescriptionContainerGameObject->setActive(false);
}

void DefaultGameManager::markCorrectRowOrColumn() const
{
    // At other times the blocks on show are not those of the rule.
    if (gridPhase_ != GridPhase::AWAITING_ANSWER && gridPhase_ != GridPhase::ANSWERED)
        return;
    scene().gridAnimationController->markAnswer(*scene().currentGridInfo, AT_ONCE);
}

} // namespace bristlow
