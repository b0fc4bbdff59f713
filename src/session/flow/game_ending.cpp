/*
 * Carries out the closing steps of a game: the shake with its buzzer, the saving of the results,
 * the report to the outside, and the handing over of the scene to the game-over screen. The
 * functions keep no state of their own and work through shared managers and the references they
 * are given. Recording has to come before reporting, because achievements are judged on what has
 * been recorded.
 */
#include "session/flow/game_ending.h"

#include "character/game_over/game_over_screen.h"
#include "character/game_over/game_over_screen_animation.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "screens/widgets/peek_button.h"
#include "services/game_services/game_services_manager.h"
#include "services/rating/irate.h"
#include "services/recording/game_screen_recording.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_DEGREES = 10;
constexpr Shake SHAKE{.vibrato = 40, .randomness = 70};
constexpr float BUZZER_TIME = 0.1f;
// Anchors are fractions of the parent, so the 64 canvas units are divided by the canvas height. On
// a canvas 1280 high that would be 64 / 1280 = 0.05.
constexpr Anchors BELOW_THE_GAME_OVER_MENU{0, 0, 1, 64 / CANVAS_SIZE.y};
/// A shorter game does not count towards asking for a rating.
constexpr int GRIDS_OF_A_GOOD_GAME = 3;

/// During a peek it is back in its own place, where it hides the whole aid bar.
void moveBelowTheMenu(Node& errorPanel, PeekButton& peek)
{
    // The handler keeps a copy of the anchors as they are at this moment. Connecting after the
    // move below would store the menu position instead, and a peek would no longer bring the panel
    // back to its own place.
    peek.toggled.connect(errorPanel, [&errorPanel, ownPlace = errorPanel.anchors()](bool peeking) {
        errorPanel.setAnchors(peeking ? ownPlace : BELOW_THE_GAME_OVER_MENU);
    });
    errorPanel.setAnchors(BELOW_THE_GAME_OVER_MENU);
}

} // namespace

Sequence shakeForGameOver(const Trackable& owner, Node& container)
{
    // The buzzer sits at 0.1 s on the timeline, inside the 0.3 s shake, so it does not lengthen
    // the sequence.
    return makeSequence(owner)
        .append(shakeRotation(container, SHAKE_SECONDS, SHAKE_DEGREES, SHAKE))
        .insertCallback(BUZZER_TIME, AudioManager::playGameOverErrorBuzzerSound);
}

void recordFinishedGame(const CurrentGameStatistics& game)
{
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
    ProficiencyTracker::addProficiencyStat(game);
    ScoreTracker::addScoreStat(game);
    // A game of 3 cleared grids logs the event, one of 2 does not.
    if (game.numGridsCleared() >= GRIDS_OF_A_GOOD_GAME)
        iRate::sharedInstance->logEvent(true);
}

std::vector<Achievement*> reportFinishedGame(const CurrentGameStatistics& game)
{
    GameServicesManager::currentGameServicesManager->gameOver(game);
    return AchievementManager::currentAchievementManager->markAndReturnCompletedAchievementsAfterCurrentGameRun(game);
}

void presentGameOverScreen(Node& screen, const GameSceneReferences& scene, CurrentGameStatistics& game)
{
    auto& results = *screen.get<GameOverScreen>();
    results.setCurrentGameStatistics(game);
    results.setGameCurrencyManager(scene.gameCurrencyManager);
    screen.get<AssignIconButtonEventHandlers>()->setCurrentGameStatistics(game);

    auto& animation = *screen.get<GameOverScreenAnimation>();
    animation.bristlowCharacterTransform = scene.bristlowCharacterTransform;
    animation.setMainGameSceneBristlowParentContainer(scene.mainGameSceneBristlowParentContainer);
    animation.gameScreenRecordingController = scene.gameScreenRecordingController;
    // Starts only after the character, its container and the recording controller have been handed
    // over above.
    animation.runAppearAnimation();

    // The buttons become children of the screen, so they are shown and removed along with it.
    scene.recordingButtonsContainer->setParent(screen);
    scene.gameScreenRecordingController->hideRecordVideoButton();
    moveBelowTheMenu(*scene.errorDescriptionContainerGameObject, *animation.showHideEyeButton);
}

} // namespace bristlow
