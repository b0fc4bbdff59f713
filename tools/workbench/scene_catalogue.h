// The scenes that the workbench can show. A file in scenes/ adds its own:
//     const SceneEntry KIT{"kit", buildKitSheet};
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <map>
#include <string>

namespace bristlow {

class Simulation;

/// Runs after the managers have started, on an empty canvas. It may step and tap the simulation.
using SceneSetUp = std::function<void(Simulation& simulation)>;

struct SceneEntry {
    SceneEntry(const std::string& name, SceneSetUp setUp);
};

const std::map<std::string, SceneSetUp>& sceneCatalogue();

} // namespace bristlow
