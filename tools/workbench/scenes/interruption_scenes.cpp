// The screens that interrupt or end a game: the continue offer, the celebrations and the game-over panel.
#include "character/celebration/confetti_screens.h"
#include "character/celebration/high_score_screen_animation.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "generation/worlds/worlds_manager.h"
#include "services/social/player.h"
#include "workbench/scene_catalogue.h"
#include "workbench/scripted_services.h"
#include "workbench/simulation.h"
#include "workbench/staged_game.h"

namespace bristlow {
namespace {

using enum CONTINUE_GAME_OPTIONS;

// Common start of every scene in this file: 8415 points, 71 grids, a moustache of 355 and 35
// diamonds added. The world is chosen before the game is built, and the figures go in after its
// first step. The game belongs to the scene, so callers get a reference.
StagedGame& playAWhile(Simulation& simulation, const std::string& worldId = MARATHON_WORLD_ID)
{
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, worldId);
    auto& game = *instantiate(buildStagedGame, sceneRoot()).get<StagedGame>();
    simulation.step();
    game.statistics->setTotalScore(8415);
    game.statistics->setNumGridsCleared(71);
    game.statistics->setMoustacheLength(355);
    game.diamonds->addInGameCurrencyCountBonusBased(35);
    return game;
}

/// The price alone as on the desktop, which has no ad network; the others with a network that offers videos.
SceneSetUp offer(CONTINUE_GAME_OPTIONS option)
{
    // The option is captured by value because the lambda runs long after offer() has returned. The
    // ad network is switched on or off before the game is built. It is absent for just one option,
    // so the forced offer with neither currency nor video still has a network.
    return [option](Simulation& simulation) {
        simulation.scripted().ads.present = option != CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE;
        playAWhile(simulation).offerToContinue(option);
    };
}

// Opens the screen without choosing a message; each caller picks one of its set-up methods.
HighScoreScreenAnimation& highScore(Simulation& simulation)
{
    return *playAWhile(simulation).open(PrefabPaths::HIGH_SCORE_SCREEN_PREFAB_PATH).get<HighScoreScreenAnimation>();
}

void beatAFriend(Simulation& simulation)
{
    // The score of 8020 lies below the 8415 that playAWhile sets, so the player has passed this
    // friend by 395 points.
    const auto beaten = std::make_shared<Player>();
    beaten->firstName = "Priya";
    beaten->rank = 2;
    beaten->setScore(8020);
    highScore(simulation).setupScreenForFacebookHighScoreGreaterThanFriend(beaten);
}

void enterANewWorld(Simulation& simulation)
{
    // Passes a world of its own instead of the default marathon, so the change-over screen opens
    // with that one reset.
    playAWhile(simulation, CIRCLES_WORLD_ID).open(PrefabPaths::WORLD_CHANGE_OVER_SCREEN_PREFAB);
}

void growTheMoustache(Simulation& simulation)
{
    playAWhile(simulation).open(PrefabPaths::FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH);
}

void completeTheMarathon(Simulation& simulation)
{
    Node& screen = playAWhile(simulation).open(PrefabPaths::MARATHON_COMPLETION_CONGRATULATORY_SCREEN_PREFAB_PATH);
    // The message is set on the opened screen, so open() has to come first.
    screen.get<MarathonCompletionCongratulatoryScreen>()->setCompletedMessage(100);
}

void endTheGame(Simulation& simulation)
{
    playAWhile(simulation).endGame();
    // Plays on after the end so that the scene isn't left at its first instant.
    simulation.run(3);
}

// These four entries cover each pairing of currency and video, available or not. offer() merely
// returns a function here; the game is built when the scene is set up.
const SceneEntry CONTINUE{"continue", offer(CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE)};
const SceneEntry VIDEO_ONLY{"continue-video", offer(CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_AVAILABLE)};
const SceneEntry DIAMONDS_ONLY{"continue-diamonds", offer(CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE)};
const SceneEntry NEITHER{"continue-neither", offer(CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW)};
const SceneEntry HIGH_SCORE{"high-score",
                            [](Simulation& simulation) { highScore(simulation).setUpScreenForUserHighScore(); }};
// Only a board that others play on has such a best.
const SceneEntry WEEKS_BEST{"high-score-week", [](Simulation& simulation) {
                                // Sharing is turned on before the game and its screen are built,
                                // so they find the board that way from the start.
                                simulation.scripted().scores.shared = true;
                                highScore(simulation).setUpScreenForGameServicesHighScore(TimeScope::WEEK);
                            }};
const SceneEntry FRIEND_BEATEN{"high-score-friend", beatAFriend};
const SceneEntry NEW_WORLD{"world-change-over", enterANewWorld};
const SceneEntry FULL_MOUSTACHE{"full-moustache", growTheMoustache};
const SceneEntry MARATHON{"marathon-complete", completeTheMarathon};
const SceneEntry GAME_OVER{"game-over", endTheGame};

} // namespace
} // namespace bristlow
