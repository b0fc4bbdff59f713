// The end of a game: the shake, the accounts, and the game-over panel.
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "character/game_over/game_over_screen.h"
#include "character/game_over/game_over_screen_animation.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_paths.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "services/analytics/analytics.h"
#include "services/game_services/game_services_manager.h"
#include "services/rating/irate.h"
#include "services/recording/game_screen_recording.h"
#include "session/flow/default_game_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/timer/game_timer_manager.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/statistics_manager.h"

#include <utility>

namespace bristlow {
namespace {

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_DEGREES = 10;
constexpr Shake SHAKE{.vibrato = 40, .randomness = 70};
constexpr float BUZZER_TIME = 0.1f;
constexpr Anchors BELOW_THE_GAME_OVER_MENU{0, 0, 1, 50 / CANVAS_SIZE.y};
/// A shorter game does not count towards asking for a rating.
constexpr int GRIDS_OF_A_GOOD_GAME = 3;

void record(const CurrentGameStatistics& game)
{
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
    ProficiencyTracker::addProficiencyStat(game);
    ScoreTracker::addScoreStat(game);
    if (game.numGridsCleared() >= GRIDS_OF_A_GOOD_GAME)
        iRate::sharedInstance->logEvent(true);
    GameServicesManager::currentGameServicesManager->gameOver(game);
    AchievementManager::currentAchievementManager->markAndReturnCompletedAchievementsAfterCurrentGameRun(game);
}

} // namespace

Sequence DefaultGameManager::runGameOverShakeSequence()
{
    if (std::exchange(currentGameState_, GAME_STATE::GAME_OVER) == GAME_STATE::GAME_OVER)
        return {};
    stopInput();
    return makeSequence(*this)
        .append(shakeRotation(*scene().parentContainerGameObject, SHAKE_SECONDS, SHAKE_DEGREES, SHAKE))
        .insertCallback(BUZZER_TIME, AudioManager::playGameOverErrorBuzzerSound);
}

void DefaultGameManager::shakeAndEndGame()
{
    if (const Sequence shake = runGameOverShakeSequence())
        after(shake, [this] { gameOver(); });
}

void DefaultGameManager::gameOver()
{
    if (std::exchange(hasEnded_, true))
        return;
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
    record(game);

    markCorrectRowOrColumn();
    scene().bristlowCharacterAnimationController->startGameOverCharacterAnimation();
    showGameOverScreen();
    Analytics::markEndGameAnalytics(game);
}

void DefaultGameManager::onCompletedAchievementsScreenClose()
{
    showGameOverScreen();
}

void DefaultGameManager::showGameOverScreen()
{
    Node& screen = showScreen(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH);
    auto& results = *screen.get<GameOverScreen>();
    results.setCurrentGameStatistics(currentGameStatistics());
    results.setGameCurrencyManager(scene().gameCurrencyManager);
    screen.get<AssignIconButtonEventHandlers>()->setCurrentGameStatistics(currentGameStatistics());

    auto& animation = *screen.get<GameOverScreenAnimation>();
    animation.bristlowCharacterTransform = scene().bristlowCharacterTransform;
    animation.setMainGameSceneBristlowParentContainer(scene().mainGameSceneBristlowParentContainer);
    animation.gameScreenRecordingController = scene().gameScreenRecordingController;
    animation.runAppearAnimation();

    scene().recordingButtonsContainer->setParent(screen);
    scene().gameScreenRecordingController->hideRecordVideoButton();
    scene().errorDescriptionContainerGameObject->setAnchors(BELOW_THE_GAME_OVER_MENU);
    showErrorDescriptionIfNeeded();
}

} // namespace bristlow
