/*
 * Records made-up games and then opens the screens that report on them: statistics, graphs,
 * achievements and objectives. recordGames passes each finished game to the shared statistics,
 * proficiency, score and achievement stores. All scenes but the completed objectives go through
 * stackAfterGames, which builds the root scene, records the games and returns the screen handler
 * that the scene then uses. The completed objectives are shown over a staged game instead, without
 * the root scene.
 */
#include "app/start_up.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"
#include "generation/worlds/world_ids.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/navigation/screen_change_handler.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/screens/objectives_screens.h"
#include "stats/statistics_manager.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"
#include "workbench/staged_game.h"

namespace bristlow {
namespace {

constexpr int SAMPLE_GAMES = 40;

/// The games of a player who slowly gets better.
void recordGames(int count)
{
    for (int number = 0; number < count; ++number) {
        // The middle term grows with the game's number in whole steps: over 40 games the base
        // climbs from 6 to 6 + 29 = 35, with a random part on top. A count of zero never gets
        // here, so the division is always defined.
        const int grids = 6 + 30 * number / count + Random::range(0, 12);
        // Burst games are numbers 3, 8, 13 and so on: 8 of 40 games, one of 6, and none when only
        // a single game is recorded.
        const bool burst = number % 5 == 3;
        CurrentGameStatistics game;
        game.currentGameMode = burst ? GAME_MODE::BURST_MODE : GAME_MODE::STORY_MODE;
        game.worldStatistics = {{
            .worldId = burst ? BASIC_WORLD_ID : MARATHON_WORLD_ID,
            .totalScore = static_cast<std::int64_t>(grids) * (burst ? 45 : 118),
            .levelNum = 1 + grids / 5,
            .moustacheLength = 5.f * static_cast<float>(grids),
            .inGameCurrencyCollected = grids / 2,
            .powerUpsUsed = {{ALL_POWERUP_TYPES[number % ALL_POWERUP_TYPES.size()], grids % 2}},
            .numGridsCleared = grids,
            .numGridsFailedToClear = burst ? 3 : 1,
            .totalTimePlayed = 7.3 * grids,
            .totalTimeGivenToSolveTheGrids = 11.0 * grids,
            .actualTimeTakenToClearTheGrids = 4.7 * grids,
        }};
        // The game is ended before it is handed on. The achievements come last, when the
        // statistics already include this game.
        game.gameOver();
        StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
        ProficiencyTracker::addProficiencyStat(game);
        ScoreTracker::addScoreStat(game);
        AchievementManager::currentAchievementManager->markAndReturnCompletedAchievementsAfterCurrentGameRun(game);
    }
}

ScreenChangeHandler& stackAfterGames(Simulation& simulation, int games)
{
    // The screens first: games from before the first launch would bring up the release notes.
    auto& stack = *instantiate(buildRootScene, sceneRoot()).get<ScreenChangeHandler>();
    // Lets the root scene run a step as a first launch before there are any games.
    simulation.step();
    recordGames(games);
    return stack;
}

// Needs a current screen with a ScrollView in it. Time runs first because the end of the list is
// read only once, and a list that is still being filled or laid out could give too small an
// offset.
void scrollToTheEnd(Simulation& simulation)
{
    simulation.run(1);
    ScrollView& list = *ScreenChangeHandler::screenChangeHandler->getCurrentScreen()->findComponent<ScrollView>();
    list.scrollTo(list.maxOffset());
}

void showStatistics(Simulation& simulation)
{
    stackAfterGames(simulation, SAMPLE_GAMES).onStatisticsButtonClick();
}

void showBurstStatistics(Simulation& simulation)
{
    showStatistics(simulation);
    // Gives the statistics screen time to open before its burst button is tapped.
    simulation.run(1);
    simulation.tap("burst");
    scrollToTheEnd(simulation);
}

// The number of games is the only difference between the four graph scenes: none, one, the usual
// 40, and 1000 for a crowded graph.
SceneSetUp graphsAfter(int games)
{
    return [games](Simulation& simulation) {
        stackAfterGames(simulation, games).onTrackRecordGraphScreenButtonClick();
        simulation.run(1);
    };
}

void showAchievements(Simulation& simulation)
{
    stackAfterGames(simulation, 6).onAchievementsButtonClick();
}

void showCompletedAchievements(Simulation& simulation)
{
    showAchievements(simulation);
    scrollToTheEnd(simulation);
}

void showObjectives(Simulation& simulation)
{
    // The panel is hung on the canvas of the handler that stackAfterGames returns, so the games
    // are recorded before the panel exists. The next set of achievements is therefore chosen with
    // those six games counted.
    Node& panel = instantiate(PrefabPaths::OBJECTIVES_SCREEN_PREFAB_PATH, *stackAfterGames(simulation, 6).parentCanvas);
    panel.get<ObjectivesScreen>()->addAchievements(
        AchievementManager::currentAchievementManager->getNextIncompleteAchievementSet());
    ScreenChangeHandler::showObjectivesScreen(panel, 0.35);
}

// The single recorded game is number 0, which is a story game in the marathon world. The worlds
// are reset to that same mode and world before the staged game is built.
void showCompletedObjectives(Simulation&)
{
    recordGames(1);
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);
    auto& game = *instantiate(buildStagedGame, sceneRoot()).get<StagedGame>();
    // The screen is given both the achievements completed so far and the staged game's own
    // statistics, not those of the recorded game.
    game.open(PrefabPaths::COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH)
        .get<CompletedObjectivesScreen>()
        ->addAchievements(AchievementManager::currentAchievementManager->getCompletedAchievements(), *game.statistics);
}

const SceneEntry SCENES[]{
    {"statistics", showStatistics},        {"statistics-burst", showBurstStatistics},
    {"graphs", graphsAfter(SAMPLE_GAMES)}, {"graphs-empty", graphsAfter(0)},
    {"graphs-one-game", graphsAfter(1)},   {"graphs-1000-games", graphsAfter(1000)},
    {"achievements", showAchievements},    {"achievements-completed", showCompletedAchievements},
    {"objectives", showObjectives},        {"objectives-completed", showCompletedObjectives},
};

} // namespace
} // namespace bristlow
