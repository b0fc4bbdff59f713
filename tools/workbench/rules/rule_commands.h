// The workbench's commands for looking at rules.
#pragma once

#include "workbench/scene_catalogue.h"

#include <optional>

namespace bristlow {

struct GridsOptions {
    /// A class name, or "all".
    std::string rule = "all";
    int count = 1;
    /// Rules that do not come in this size are passed over.
    std::optional<int> size;
};

/// Lays out and judges `count` grids of each rule, over its variants, and prints a line for each. The managers must
/// have started. Logs an error for a grid whose own answer is refused; throws when no rule fits the options.
void printGrids(Simulation& simulation, const GridsOptions& options);

/// What is left open is drawn at random.
struct RuleSceneOptions {
    /// A rule that does not come in this size takes the nearest.
    std::optional<int> size;
    std::optional<int> colors;
};

/// One of the rule's grids under its display; nothing for an unknown class name.
std::optional<SceneSetUp> ruleScene(const std::string& className, const RuleSceneOptions& options = {});

} // namespace bristlow
