/*
 * Keeps the templates in one map by path and passes instantiation on to the current engine's
 * scene.
 */
#include "engine/scene/templates.h"

#include "engine/engine.h"

#include <map>
#include <stdexcept>

namespace bristlow {
namespace {

std::map<std::string, Template, std::less<>>& registry()
{
    // Made on first use, so it is ready even for registrations during static initialisation.
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

} // namespace

void registerTemplate(std::string_view path, Template build)
{
    // Registering a path again replaces the function in place, so pointers from `findTemplate`
    // stay valid.
    registry()[std::string(path)] = std::move(build);
}

const Template* findTemplate(std::string_view path)
{
    const auto found = registry().find(path);
    return found == registry().end() ? nullptr : &found->second;
}

Node& instantiate(const Template& build, Node& parent)
{
    return Engine::current().scene.instantiate(build, parent);
}

Node& instantiate(std::string_view path, Node& parent)
{
    const Template* build = findTemplate(path);
    if (!build)
        throw std::invalid_argument("No template at \"" + std::string(path) + '"');
    return instantiate(*build, parent);
}

} // namespace bristlow
