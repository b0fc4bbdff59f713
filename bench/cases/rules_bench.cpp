// Building a rule's largest grid and judging a swipe on it. Budget: 50 us for the median rule, 1 ms for the worst.
#include "app/start_up.h"
#include "workbench/rules/sample_grids.h"
#include "workbench/simulation.h"

#include <benchmark/benchmark.h>

namespace bristlow {
namespace {

// Gives the mean over 200 grids. The sample recipe is made once, before the clock starts, so that
// only building the rule, laying out its blocks and judging are timed.
double microsecondsPerGrid(const CatalogueEntry& entry)
{
    constexpr int GRIDS = 200;
    // The last variant's size is taken as the largest, with three styles each for grid and result.
    const GridVariant largest{variantsOf(entry).back().size, {.gridStyles = 3, .resultStyles = 3}};
    GridCreationInfo recipe = sampleGrid(entry, largest);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < GRIDS; ++i) {
        recipe.operatorCombination = entry.build(largest.options);
        recipe.getGridBlockInfoObjects();
        // The verdict is handed to the library so that the compiler can't drop the judging as
        // unused.
        benchmark::DoNotOptimize(
            recipe.operatorCombination->isMatchConditionAchieved(recipe.operatorCombination->answer()));
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / GRIDS;
}

void buildAndJudgeEveryRule(benchmark::State& state)
{
    const Simulation simulation;
    startManagers();
    std::vector<std::pair<double, std::string>> times;
    for ([[maybe_unused]] auto round : state)
        for (const CatalogueEntry& entry : ruleCatalogue())
            times.emplace_back(microsecondsPerGrid(entry), entry.className);
    // Pairs sort by time first, so the last holds the slowest rule together with its name. With
    // ten times, index 5 is taken, the upper of the two middle ones.
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2].first;
    state.counters["worst_us"] = times.back().first;
    state.SetLabel("worst: " + times.back().second);
}
BENCHMARK(buildAndJudgeEveryRule)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bristlow
