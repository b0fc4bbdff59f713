/*
 * Keeps the scenes by name, as SceneEntry objects add them, and gives them out read-only.
 */
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

std::map<std::string, SceneSetUp>& scenes()
{
    // Made on first use, so entries in other files can register before main() in any order.
    static std::map<std::string, SceneSetUp> catalogue;
    return catalogue;
}

} // namespace

SceneEntry::SceneEntry(const std::string& name, SceneSetUp setUp)
{
    // For a name already taken, emplace() keeps the first scene.
    scenes().emplace(name, std::move(setUp));
}

const std::map<std::string, SceneSetUp>& sceneCatalogue()
{
    return scenes();
}

} // namespace bristlow
