// Reading every record at the start (budget: 25 ms), and the bookkeeping of a game over (within a frame's 8 ms).
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "foundation/storage/z_player_prefs.h"
#include "generation/worlds/worlds_manager.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/statistics_manager.h"
#include "workbench/simulation.h"
#include "workbench/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

/// No figure is 0, so that a merge writes every key of the world's record.
CurrentGameWorldStatistics busyShare(const std::string& worldId)
{
    CurrentGameWorldStatistics share{worldId, 1234, 3, 45.5, 6, {}, {}, 14, 1, 98.7, 140, 65.4};
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        share.powerUpsUsed.add(aid);
        share.powerUpsEarnedOrBurned.add(aid);
    }
    for (const BONUS_TYPE bonus : ALL_BONUS_TYPES) {
        share.bonusEarned.add(bonus);
        share.bonusEarnedFactorCount.add(bonus);
    }
    return share;
}

// Merges one busy game into the records of every pairing of mode and difficulty: 3 modes and 4
// levels would make 12 merges. It goes through the current statistics manager, so startManagers
// has to run before it.
void playEverything()
{
    // The worlds' shares are built once; between merges only the mode and the level change.
    CurrentGameStatistics game;
    for (const std::string& worldId : WorldsManager::getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds())
        game.worldStatistics.push_back(busyShare(worldId));
    for (const GAME_MODE mode : EnumHelper::getAllEnumValues<GAME_MODE>()) {
        for (const DifficultyLevel level : EnumHelper::getAllEnumValues<DifficultyLevel>()) {
            game.currentGameMode = mode;
            game.difficultyLevel = level;
            StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
        }
    }
}

/// From the file on disk to all the managers being ready, with no entry name encrypted yet.
void startWithEveryRecordFilled(benchmark::State& state)
{
    // Declared before the simulation, so that it is destroyed after it and the folder outlasts
    // whatever uses it.
    const TemporaryFolder folder;
    Simulation simulation({.dataFolder = folder.path()});
    startManagers();
    playEverything();
    simulation.step();
    for ([[maybe_unused]] auto _ : state) {
        // Filling the records, or the round before, has left names cached. They are dropped with
        // the clock stopped, so that each round pays for encrypting them but not for forgetting
        // them.
        state.PauseTiming();
        ZPlayerPrefs::forgetEncryptedNames();
        state.ResumeTiming();
        simulation.restartEngine();
        startManagers();
    }
    // How many entries the timed start had to deal with, to read the time against.
    state.counters["keys"] = static_cast<double>(preferences().entries().size());
}
BENCHMARK(startWithEveryRecordFilled)->Unit(benchmark::kMillisecond);

// Times the four steps that follow a game in one world, on top of filled records and long
// histories.
void recordAFinishedGame(benchmark::State& state)
{
    constexpr int EARLIER_GAMES = 1000;
    const Simulation simulation;
    startManagers();
    playEverything();
    // The parentheses matter: they make 1000 default entries, where braces around the number would
    // make a list of floats with a single entry.
    ScoreTracker::saveAllScores(std::vector<ScoreGraphDataPoint>(EARLIER_GAMES));
    ProficiencyTracker::saveAllProficiencies(std::vector<float>(EARLIER_GAMES));
    CurrentGameStatistics game;
    game.worldStatistics = {busyShare(WorldsManager::getWorldIdWithRankIndex(0))};
    // Nothing is reset between rounds, so each one merges the same game onto what the last one
    // left.
    for ([[maybe_unused]] auto _ : state) {
        StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
        ProficiencyTracker::addProficiencyStat(game);
        ScoreTracker::addScoreStat(game);
        AchievementManager::currentAchievementManager->markAndReturnCompletedAchievementsAfterCurrentGameRun(game);
    }
}
// The fixed count keeps the library from choosing its own number of rounds, which would change how
// much has been recorded by the end.
BENCHMARK(recordAFinishedGame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace bristlow
