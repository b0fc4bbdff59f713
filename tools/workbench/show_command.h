// The workbench's `scenes` and `show`.
#pragma once

#include "workbench/rules/rule_commands.h"
#include "workbench/simulation.h"

namespace bristlow {

struct ShowOptions {
    std::string name;
    /// Without it: two seconds, or in a window until that is closed.
    std::optional<float> seconds;
    std::optional<std::filesystem::path> png;
    float scale = 1;
    bool colorBlind = false;
    /// Prints the texts whenever they change, and not only at the end.
    bool follow = false;
    RuleSceneOptions grid;
    /// Pressed one by one after the seconds, each given half a second: tab, shift+tab, up, down, left, right,
    /// enter, escape.
    std::vector<std::string> keys;
};

void listScenes();
/// Throws std::invalid_argument for an unknown name.
void showScene(Simulation& simulation, const ShowOptions& options, bool inWindow);

} // namespace bristlow
