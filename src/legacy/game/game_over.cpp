// The end of a game: the shake, the accounts, and the screens that follow.
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/gifts/gift_screen.h"
#include "economy/gifts/reward_manager.h"
#include "economy/wallet/in_game_currency_local.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/util.h"
#include "grid/view/grid_info.h"
#include "legacy/game/base_game_manager.h"
#include "legacy/game/score_posting.h"
#include "rules/core/operator_combination.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/analytics/analytics.h"
#include "services/social/facebook_manager.h"
#include "session/flow/game_ending.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"
#include "stats/screens/objectives_screens.h"

#include <utility>

namespace bristlow::legacy {
namespace {

/// Null when there is nothing to explain.
const char* explanationOf(ERROR_INFO_TYPE mistake)
{
    switch (mistake) {
    case ERROR_INFO_TYPE::ROW_SWIPED_IN_PLACE_OF_COLUMN:
        return "Oops! The rule requires the player to swipe the correct column and not the row! ";
    case ERROR_INFO_TYPE::COLUMNS_SWIPED_IN_PLACE_OF_ROW:
        return "Oops! The rule requires the player to swipe the correct row and not the column! ";
    case ERROR_INFO_TYPE::MIN_1_BLOCK_CRITERIA_MISMATCH:
        return "Oops! The rule requires the player to swipe the row/column with minimum 1 block of each of the "
               "colors! ";
    case ERROR_INFO_TYPE::ALL_BLOCKS_UNIQUE_CRITERIA_REQD:
        return "The rule requires all the blocks of the row/column to be unique! Is that the mistake you made? ";
    case ERROR_INFO_TYPE::OPERATOR_SWAPPED:
        return "Sometimes we swap the operators around! Did that catch you off gaurd? ";
    default: return nullptr;
    }
}

} // namespace

void BaseGameManager::runGameOverShakeSequence(const Sequence& verdict)
{
    // The state is set and its old value tested in one step. A second call, for instance from
    // another cause of defeat during the shake, returns here, so the accounts are not closed
    // twice.
    if (std::exchange(currentGameState_, GAME_STATE::GAME_OVER) == GAME_STATE::GAME_OVER)
        return;
    // Input stops before the animation, which leaves no time for another swipe while the verdict
    // plays.
    stopInput();
    // The verdict and the shake run together, and gameOver waits for both.
    makeSequence(*this).append(verdict).join(shakeForGameOver(*this, node())).onComplete([this] { gameOver(); });
}

void BaseGameManager::gameOver()
{
    CurrentGameStatistics& game = *currentGameStatistics;
    // The order matters from here: the last growth comes first, then the statistics close, then
    // onStatisticsClosed lets the edition add its own figures, and only after that is the game
    // recorded.
    growMoustache(true);
    game.gameOver();
    onStatisticsClosed();
    // The power-ups' figures are taken before the reset on the next line.
    setStatsOnAllPowerUps();
    resetAllPowerUps();
    timer->endTimer();
    gameCurrencyManager->gameOver();
    recordFinishedGame(game);
    FacebookManager::currentFacebookManager->setLocalPlayerHighScore();

    // The grid is still in place, so its own rule supplies the answer that is now shown to the
    // player.
    const Swipe& answer = currentGridInfo->operatorCombination->answer();
    markCorrectRowOrColumn();
    currentGridInfo->operatorUIContainers->unmuteSwipeButtonGraphic(answer.correctSwipeDirection(),
                                                                    answer.correctRowNum(), answer.correctColNum());
    bristlowCharacterAnimationController->startGameOverCharacterAnimation();
    // The achievements completed by this game decide which screen comes next.
    const std::vector<Achievement*> completed = reportFinishedGame(game);

    showScreenAfterGame(completed);
    attemptToPostScoreOnFacebook(currentGameScore(), edition_.isLoggedIn());
    Analytics::markEndGameAnalytics(game);
}

void BaseGameManager::showScreenAfterGame(const std::vector<Achievement*>& completed)
{
    const bool isBoardDue = edition_.isLoggedIn() && highScores_.isAtleastOneHighScoreScreenDisplayedOnce();
    // Take a logged-in player who has seen a high-score screen and completes two achievements:
    // GameManager goes on to the achievements, GameManager_old to the friends' board. With none
    // completed, both show the board, GameManager with the game-over screen as well.
    if (isBoardDue && (completed.empty() || edition_.prefersFriendsBoard)) {
        // The earliest game ends on the friends' board alone.
        if (!edition_.prefersFriendsBoard)
            showGameOverScreen();
        ScreenChangeHandler::screenChangeHandler->showFacebookLeaderboardScreen();
    } else if (!completed.empty()) {
        // Keeping the screen in interlude_ lets showGameOverScreen remove it later.
        interlude_ = instantiate(PrefabPaths::COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH, node());
        interlude_->get<CompletedObjectivesScreen>()->addAchievements(completed, *currentGameStatistics);
    } else if (!showGiftScreenIfPossible()) {
        showGameOverScreen();
    }
}

bool BaseGameManager::showGiftScreenIfPossible()
{
    // An empty result means no gift was shown, and the caller then goes straight to the game-over
    // screen.
    interlude_ = RewardManager::currentRewardManager->showGiftRewardScreenIfPossible(node());
    if (!interlude_)
        return false;
    constexpr auto CLOSED = GiftScreen::GIFT_REWARD_OFFER_SCREEN_CLOSE_NOTIFICATION;
    SynchronousNotificationCenter::registerForNotification(*this, CLOSED, [this] {
        // Each registration serves one closing; left in place, it would bring up another game-over
        // screen the next time a gift closes.
        SynchronousNotificationCenter::deregisterForNotification(*this, CLOSED);
        showGameOverScreen();
    });
    return true;
}

void BaseGameManager::showGameOverScreen()
{
    // Whatever interlude came before is cleared away first, so the game-over screen does not share
    // the stage with it.
    Util::destroyGameObject(interlude_);
    presentGameOverScreen(instantiate(gameOverScreenPrefab, node()), *this, *currentGameStatistics);
    showErrorDescriptionIfNeeded();
}

void BaseGameManager::showErrorDescriptionIfNeeded() const
{
    const ERROR_INFO_TYPE mistake = currentGridInfo->operatorCombination->errorInfo.type();
    const char* explanation = explanationOf(mistake);
    // The comparison relies on the order of ERROR_INFO_TYPE. Moving an enumerator, or adding one
    // in the middle, can change which mistakes an edition explains.
    if (!explanation || mistake > edition_.lastExplainedMistake)
        return;
    // The leading tag sets the lines closer together, at 80 per cent of their usual height.
    errorDescriptionTextGUI->setText(std::string("<line-height=80%>") + explanation);
    errorDescriptionContainerGameObject->setActive(true);
}

} // namespace bristlow::legacy
