// Budget: 25 ms to read all saved data at start.
#include "foundation/storage/z_player_prefs.h"
#include "workbench/simulation.h"
#include "workbench/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

constexpr int KEY_COUNT = 8000;
constexpr int KEYS_PER_RECORD = 50;

std::vector<std::string> fillSaveFile(const std::filesystem::path& folder)
{
    Simulation simulation({.dataFolder = folder});
    std::vector<std::string> keys;
    std::vector<SaveFile::Change> entries;
    for (int number = 1; number <= KEY_COUNT; ++number) {
        keys.push_back(fmt::format("BURST_MODE__1_{}_WORLD_ID_MEDIUM_{}_GRIDS_CLEARED_SAVE_KEY",
                                   number / KEYS_PER_RECORD, number % KEYS_PER_RECORD));
        entries.push_back({*ZPlayerPrefs::Encrypt(keys.back()), *ZPlayerPrefs::Encrypt(std::to_string(number))});
    }
    simulation.ports().saveFile->commit(entries);
    return keys;
}

/// Opens the file, then encrypts every name and decrypts every value.
void readEncryptedKeys(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::vector<std::string> keys = fillSaveFile(folder.path());
    // At a real start no name is cached.
    ZPlayerPrefs::forgetEncryptedNames();
    std::optional<Simulation> simulation;
    for ([[maybe_unused]] auto iteration : state) {
        simulation.emplace(SimulationOptions{.dataFolder = folder.path()});
        for (const std::string& key : keys)
            if (ZPlayerPrefs::GetInt(key) == 0)
                return state.SkipWithError("An entry was lost");
    }
}
BENCHMARK(readEncryptedKeys)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
} // namespace bristlow
