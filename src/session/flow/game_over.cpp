// The end of a game: the shake, the accounts, and the game-over panel.
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/wallet/in_game_currency_local.h"
#include "foundation/resources/prefab_paths.h"
#include "services/analytics/analytics.h"
#include "session/flow/default_game_manager.h"
#include "session/flow/game_ending.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/screens/objectives_screens.h"

#include <utility>

namespace bristlow {

// Moves the game to GAME_OVER at once, before the shake has played, and returns an empty sequence
// if it was there already. The shake therefore runs only once.
Sequence DefaultGameManager::runGameOverShakeSequence()
{
    if (std::exchange(currentGameState_, GAME_STATE::GAME_OVER) == GAME_STATE::GAME_OVER)
        return {};
    stopInput();
    return shakeForGameOver(*this, *scene().parentContainerGameObject);
}

void DefaultGameManager::shakeAndEndGame()
{
    // An empty sequence tests as false, so a second request neither shakes nor ends the game
    // again.
    if (const Sequence shake = runGameOverShakeSequence())
        after(shake, [this] { gameOver(); });
}

void DefaultGameManager::gameOver()
{
    // A separate flag guards the ending, because the shake has set the state to GAME_OVER before
    // this method runs. Testing the state here would skip the whole ending.
    if (std::exchange(hasEnded_, true))
        return;
    // Needed for endings without a shake, such as the one after the marathon screen.
    currentGameState_ = GAME_STATE::GAME_OVER;
    currentGridCreationInfoInUse_ = nullptr;
    stopInput();

    CurrentGameStatistics& game = currentGameStatistics();
    MoustacheLengthDelegatorManager::manager().updateProgress(game, IMoustacheLengthManager::GROWTH_SECONDS, true);
    CurrentGameStatisticsDelegatorManager::manager().onGameOver();
    setStatsOnAllPowerUps();
    resetAllPowerUps();
    GameTimerDelegatorManager::manager().onGameOver();
    scene().gameCurrencyManager->gameOver();
    // Comes after the managers above have closed their accounts, so that what they add to the
    // statistics at the end is saved too.
    recordFinishedGame(game);

    markCorrectRowOrColumn();
    scene().bristlowCharacterAnimationController->startGameOverCharacterAnimation();
    reportFinishedGame(game);
    showGameOverScreen();
    Analytics::markEndGameAnalytics(game);
}

void DefaultGameManager::showCompletedObjectivesScreen(const std::vector<Achievement*>& completedAchievements)
{
    completedObjectivesScreen_ = showScreen(PrefabPaths::COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH);
    completedObjectivesScreen_->get<CompletedObjectivesScreen>()->addAchievements(completedAchievements,
                                                                                  currentGameStatistics());
}

void DefaultGameManager::onCompletedAchievementsScreenClose()
{
    // The handle may be empty, and then the game-over screen simply follows.
    if (completedObjectivesScreen_)
        completedObjectivesScreen_->destroy();
    showGameOverScreen();
}

void DefaultGameManager::showGameOverScreen()
{
    presentGameOverScreen(showScreen(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH), scene(), currentGameStatistics());
    // Runs after the screen is presented, when the panel has its place below the menu. It explains
    // the mistake that ended the game, if there was one to explain.
    showErrorDescriptionIfNeeded();
}

} // namespace bristlow
