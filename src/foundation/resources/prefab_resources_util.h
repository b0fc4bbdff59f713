// Finds templates by path and builds them under a parent. It also works without its component, which holds the cache.
#pragma once

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"

#include <map>
#include <optional>

namespace bristlow {

class PrefabResourcesUtil : public Component, public PrefabPaths {
public:
    static inline Handle<PrefabResourcesUtil> currentPrefabResourceUtil;

    /// Null for an unknown path.
    static const Template* loadPrefabInstance(std::string_view path, bool cache = false);
    /// Without a path, the whole cache.
    static void clearCache(std::optional<std::string_view> path = {});
    static bool isCached(std::string_view path);

    // These throw std::invalid_argument when there is no such template.
    static Node& instantiatePrefabInstance(const Template* prefab, Node& parent);
    static Node& loadAndInstantiatePrefabInstance(std::string_view path, Node& parent);

private:
    void onCreate() override { currentPrefabResourceUtil = this; }

    std::map<std::string, const Template*, std::less<>> prefabCache_;
};

} // namespace bristlow
