// The player's answer, or the lack of one.
#include "economy/aids/power_ups.h"
#include "foundation/audio/audio_manager.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "legacy/aspects/bonus_manager.h"
#include "legacy/aspects/score_manager.h"
#include "legacy/game/base_game_manager.h"
#include "rules/core/operator_combination.h"
#include "session/input/swiped_line.h"
#include "session/progress/positive_words_vocabulary.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow::legacy {
namespace {

constexpr float TAP_VOLUME = 0.7f;
constexpr float CARD_SECONDS = 0.2f;
// How long each card stays up.
constexpr float RIGHT_CARD_WAIT = 0.2f;
constexpr float WRONG_CARD_WAIT = 0.5f;
constexpr float TIME_UP_WAIT = 1.5f;

} // namespace

// The swipe goes to the manager in running, whichever object this is called on, and is dropped
// when there is none.
void BaseGameManager::leftToRightSwipe(int rowNum, bool playTapSound)
{
    if (running)
        running->receivedPlayerInput({SwipeDirection::LEFT_TO_RIGHT, rowNum}, playTapSound);
}

void BaseGameManager::rightToLeftSwipe(int rowNum, bool playTapSound)
{
    if (running)
        running->receivedPlayerInput({SwipeDirection::RIGHT_TO_LEFT, rowNum}, playTapSound);
}

void BaseGameManager::topToBottomSwipe(int colNum, bool playTapSound)
{
    if (running)
        running->receivedPlayerInput({SwipeDirection::UP_TO_DOWN, colNum}, playTapSound);
}

void BaseGameManager::swipeGestureDetected(const SwipeGesture& gesture)
{
    // While input is closed the gesture isn't even looked up, so it makes no sound.
    const std::optional<Swipe> line = acceptGridButtonsInput_ ? lineOfBlockUnder(gesture) : std::nullopt;
    if (!line)
        return;
    AudioManager::playSwipeSound();
    // A column is always passed on as top to bottom, whichever way the finger went. A line without
    // a column must have a row, or value() throws. The tap sound is turned off because the swipe
    // sound has just been played.
    if (const auto column = line->correctColNum())
        topToBottomSwipe(*column, false);
    else if (line->correctSwipeDirection() == SwipeDirection::LEFT_TO_RIGHT)
        leftToRightSwipe(line->correctRowNum().value(), false);
    else
        rightToLeftSwipe(line->correctRowNum().value(), false);
}

void BaseGameManager::receivedPlayerInput(const Swipe& swipe, bool playTapSound)
{
    // A swipe outside the current grid is turned away before the clock is paused, so it costs the
    // player nothing.
    if (!acceptGridButtonsInput_ || !swipe.liesIn(currentGridInfo->currentGridNumbers()))
        return;
    timer->pauseTimer();
    if (playTapSound)
        AudioManager::playButtonTap(TAP_VOLUME);
    // Closed before judging, so that a second swipe can't be judged while the first one's verdict
    // is playing.
    stopInput();
    // The chance is spent before the answer is judged, and onWrongSwipe counts what is left after
    // this swipe. With two chances, the first mistake leaves one and the grid goes on, and the
    // second leaves none and ends it.
    if (twoChancesPowerUp->isPowerUpCurrentlyInUse())
        twoChancesPowerUp->opportunityUsedUp();

    if (judge(swipe))
        onCorrectSwipe(swipe);
    else
        onWrongSwipe(swipe);
}

bool BaseGameManager::judge(const Swipe& swipe) const
{
    return currentGridInfo->operatorCombination->isMatchConditionAchieved(swipe);
}

// Ends the grid for good, after a right answer, a last mistake or time running out. A mistake with
// a chance left must not come here, since the clock and the power-ups are still needed.
void BaseGameManager::settleGrid(bool wasSolved)
{
    timer->endTimer();
    resetAllPowerUps();
    currentGridInfo->operatorCombination->markOperatorResult(wasSolved);
    currentGridCreationInfoInUse_ = nullptr;
}

void BaseGameManager::onCorrectSwipe(const Swipe& swipe)
{
    settleGrid(true);
    scoreManager->gridCleared();
    bonusManager->gridCleared(true);
    // The times are read after settleGrid has ended the timer, so endTimer has to leave both
    // values readable.
    currentGameStatistics->markTimedGridCleared(timer->getMaxTime(), timer->timeLeft());
    onGridCleared();

    const std::string praise = PositiveWordsVocabulary::currentPositiveWordsVocabulary->retrievePhraseIfTime(levelNum_);
    const Sequence verdict = gridAnimationController->runGridRightAnimation(
        *currentGridInfo, swipe.correctRowNum(), swipe.correctColNum(), swipe.correctSwipeDirection(), praise);
    // The wait is handed on as the delay before the correct card closes.
    whenDone(*this, verdict, [this] { createNextGrid(false, RIGHT_CARD_WAIT); });
}

void BaseGameManager::onWrongSwipe(const Swipe& swipe)
{
    // Told of every mistake, even one that leaves a chance to try again.
    bonusManager->gridCleared(false);
    const Sequence verdict = gridAnimationController->runGridWrongAnimation(
        *currentGridInfo, swipe.correctRowNum(), swipe.correctColNum(), swipe.correctSwipeDirection());
    verdict.append(gridAnimationController->closeIncorrectFlashCard(CARD_SECONDS).delay(WRONG_CARD_WAIT));

    // Has to be asked before settleGrid, which resets the power-ups.
    if (!twoChancesPowerUp->isPowerUpCurrentlyInUse() || !twoChancesPowerUp->isAnyOpportunityLeft()) {
        settleGrid(false);
        onUserWrongAnswer(verdict);
        return;
    }
    // The same grid stays for another try, and the clock goes on from where it was paused instead
    // of starting over.
    currentGridLayoutSequence_ = whenDone(*this, verdict, [this] {
        GridRightOrWrongAnimation::unmuteAll(*currentGridInfo);
        setAcceptGridButtonsInput(true);
        timer->resumeTimer();
    });
}

void BaseGameManager::timeUp()
{
    // Closed first, so that no swipe can be judged during the wait below.
    stopInput();
    settleGrid(false);
    gridAnimationController->openTimeUpFlashCardAnimation(CARD_SECONDS);
    // 0.2 s for the card to open and 1.5 s to read it, so 1.7 s in all.
    makeSequence(*this).appendInterval(CARD_SECONDS + TIME_UP_WAIT).onComplete([this] {
        gridAnimationController->closeTimeUpFlashCardAnimation(CARD_SECONDS, 0);
        GridRightOrWrongAnimation::muteAll(*currentGridInfo);
        // The wait is already over, so there is no verdict left to wait for.
        onUserWrongAnswer({});
    });
}

} // namespace bristlow::legacy
