/*
 * Builds sample grids of the catalogued rules, either to print and check them or to show one as a
 * scene. Both ways draw from the same shuffled variants and put the result on a RuleStage.
 * Printing goes through the catalogue at once, while ruleScene() only returns a function that
 * draws its grid when the scene is set up.
 */
#include "workbench/rules/rule_commands.h"

#include "engine/core/random.h"
#include "workbench/rules/grid_report.h"
#include "workbench/rules/sample_grids.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

/// In random order, so that a short run is varied too.
std::vector<GridVariant> variantsToShow(const CatalogueEntry& entry, std::optional<int> size)
{
    std::vector<GridVariant> variants = variantsOf(entry);
    std::erase_if(variants, [&](const GridVariant& variant) { return size && variant.size != *size; });
    Random::shuffle(variants);
    return variants;
}

} // namespace

void printGrids(Simulation& simulation, const GridsOptions& options)
{
    RuleStage stage(sceneRoot());
    bool found = false;
    for (const CatalogueEntry& entry : ruleCatalogue()) {
        if (options.rule != "all" && options.rule != entry.className)
            continue;
        const std::vector<GridVariant> variants = variantsToShow(entry, options.size);
        found = found || !variants.empty();
        // Starts over when the count exceeds the variants: 5 grids from 3 variants use 0, 1, 2, 0,
        // 1. Without variants the loop ends before the remainder is taken.
        for (int i = 0; i < options.count && !variants.empty(); ++i) {
            const RulePtr rule = sampleGrid(entry, variants[i % variants.size()]).operatorCombination;
            stage.show(rule);
            simulation.step();
            fmt::print("{}\n", gridReport(entry.className, *rule));
            // A refused answer is logged and the run goes on, so one bad grid does not hide the
            // others.
            if (!rule->accepts(rule->answer()))
                logError("{} refuses its own answer", entry.className);
        }
    }
    // With "all" it is enough that one rule comes in the size.
    if (!found)
        throw std::invalid_argument(
            fmt::format("No rule '{}'{}", options.rule, options.size ? fmt::format(" of size {}", *options.size) : ""));
}

std::optional<SceneSetUp> ruleScene(const std::string& className, const RuleSceneOptions& options)
{
    const CatalogueEntry* entry = findRuleByClassName(className);
    if (!entry)
        return std::nullopt;
    // Keeps the pointer to the entry but its own copy of the options, so the catalogue must
    // outlive the scene.
    return [entry, options](Simulation&) {
        GridVariant variant = variantsToShow(*entry, std::nullopt).front();
        // Asked for 6, a rule that goes up to 4 is built at 4. A rule of fixed size keeps its own.
        if (options.size && !entry->fixedSize)
            variant.size = std::min(*options.size, entry->build({})->traits().maxSize);
        if (options.colors)
            variant.options.gridStyles = variant.options.resultStyles = *options.colors;
        RuleStage(sceneRoot()).show(sampleGrid(*entry, variant).operatorCombination);
    };
}

} // namespace bristlow
