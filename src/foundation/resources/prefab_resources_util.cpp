/*
 * Looks templates up by path, through a cache if the component is live and directly if not, and
 * builds them under a parent node. The cache holds plain pointers, so clearing it forgets
 * templates without destroying them.
 */
#include "foundation/resources/prefab_resources_util.h"

#include <stdexcept>

namespace bristlow {

const Template* PrefabResourcesUtil::loadPrefabInstance(std::string_view path, bool cache)
{
    if (!currentPrefabResourceUtil)
        return findTemplate(path);
    auto& cached = currentPrefabResourceUtil->prefabCache_;
    // A cached entry is returned whatever `cache` says; the flag only decides whether a new find
    // is stored.
    if (const auto entry = cached.find(path); entry != cached.end())
        return entry->second;
    const Template* prefab = findTemplate(path);
    // An unknown path is not stored, so a template registered later can still be found.
    if (prefab && cache)
        cached.emplace(path, prefab);
    return prefab;
}

void PrefabResourcesUtil::clearCache(std::optional<std::string_view> path)
{
    // Without a path every entry matches; with one, only the exact path does.
    if (currentPrefabResourceUtil)
        std::erase_if(currentPrefabResourceUtil->prefabCache_,
                      [&](const auto& entry) { return !path || entry.first == *path; });
}

bool PrefabResourcesUtil::isCached(std::string_view path)
{
    return currentPrefabResourceUtil && currentPrefabResourceUtil->prefabCache_.contains(path);
}

Node& PrefabResourcesUtil::instantiatePrefabInstance(const Template* prefab, Node& parent)
{
    if (!prefab)
        throw std::invalid_argument("There is no template to build under " + parent.name());
    return instantiate(*prefab, parent);
}

Node& PrefabResourcesUtil::loadAndInstantiatePrefabInstance(std::string_view path, Node& parent)
{
    return instantiate(path, parent);
}

} // namespace bristlow
