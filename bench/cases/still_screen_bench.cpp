// A screen on which nothing moves: once it has settled, no frame is drawn, and a frame costs next to nothing.
#include "app/start_up.h"
#include "engine/engine.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

constexpr float SECONDS_TO_SETTLE = 3;

void stepAStillScreen(benchmark::State& state, const std::string& scene)
{
    Simulation simulation;
    startManagers();
    sceneCatalogue().at(scene)(simulation);
    simulation.run(SECONDS_TO_SETTLE);
    int drawn = 0;
    for ([[maybe_unused]] auto frame : state) {
        simulation.step();
        drawn += simulation.engine().lastFrame.drawn ? 1 : 0;
    }
    state.counters["drawn"] = drawn;
}
BENCHMARK_CAPTURE(stepAStillScreen, kit, std::string("kit"))->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(stepAStillScreen, pause, std::string("pause"))->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace bristlow
