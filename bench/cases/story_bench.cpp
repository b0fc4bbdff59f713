// A whole story without a display. Budgets: 5 s in all; 1 ms for 99 frames in 100, and 8 ms for the worst.
#include "app/start_up.h"
#include "workbench/play/play_command.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

void playAHundredRounds(benchmark::State& state)
{
    Simulation simulation;
    startManagers();
    PlayReport report;
    for ([[maybe_unused]] auto round : state)
        report = playGames(simulation, {});
    if (report.errors > 0 || report.gridsCleared != 100)
        state.SkipWithError("the story was not finished");
    state.counters["frame_p50_ms"] = report.percentileMs(0.5);
    state.counters["frame_p99_ms"] = report.percentileMs(0.99);
    state.counters["frame_worst_ms"] = report.percentileMs(1);
}
BENCHMARK(playAHundredRounds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bristlow
