// Budget: 25 ms to read all saved data at start.
#include "foundation/storage/z_player_prefs.h"
#include "workbench/simulation.h"
#include "workbench/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

constexpr int KEY_COUNT = 8000;

/// Loads the file, then encrypts every name and decrypts every value.
void readAllSavedData(benchmark::State& state)
{
    const TemporaryFolder folder;
    Simulation simulation({.dataFolder = folder.path()});

    // New names for every run, written behind the store's back: at a real start none of them is cached.
    static int run = 0;
    ++run;
    std::vector<std::string> keys;
    std::vector<SaveFile::Change> entries;
    for (int number = 1; number <= KEY_COUNT; ++number) {
        keys.push_back(fmt::format("BURST_MODE_MEDIUM_WORLD_{}_GRIDS_CLEARED_{}_SAVE_KEY", run, number));
        entries.push_back({*ZPlayerPrefs::Encrypt(keys.back()), *ZPlayerPrefs::Encrypt(std::to_string(number))});
    }
    simulation.ports().saveFile->commit(entries);

    for ([[maybe_unused]] auto iteration : state) {
        simulation.restartEngine();
        for (const std::string& key : keys)
            if (ZPlayerPrefs::GetInt(key) == 0)
                return state.SkipWithError("An entry was lost");
    }
}
BENCHMARK(readAllSavedData)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
} // namespace bristlow
