// Grids of any catalogued rule outside a game, for the workbench, the tests and the benchmarks.
#pragma once

#include "grid/view/grid_area.h"
#include "rules/catalogue/rule_catalogue.h"
#include "rules/core/grid_creation_info.h"

namespace bristlow {

struct GridVariant {
    int size = 0;
    RuleOptions options;
};

/// Every size, kind and pair of colour counts that the rule can be played in.
std::vector<GridVariant> variantsOf(const CatalogueEntry& entry);
/// Built, in blue, red and green. Its level offers numbers from 1 to 25.
GridCreationInfo sampleGrid(const CatalogueEntry& entry, const GridVariant& variant);

/// The rule display above the grid area, at their sizes in a game but without the rest of its scene.
class RuleStage {
public:
    explicit RuleStage(Node& parent);
    RuleStage(const RuleStage&) = delete;
    RuleStage& operator=(const RuleStage&) = delete;

    /// Replaces what was on show; the panel is in place at once. The rule must have built its grid.
    void show(const RulePtr& rule);

private:
    GridArea board_;
};

} // namespace bristlow
