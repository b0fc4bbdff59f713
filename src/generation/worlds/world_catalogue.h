// Every world as a row of data, in rank order.
#pragma once

#include "generation/worlds/world_ids.h"
#include "grid/model/grid_style_info.h"

#include <memory>
#include <span>
#include <string_view>

namespace bristlow {

class WorldGridCreationCombinationsDecider;

enum class WorldKind {
    /// The hundred rounds of the story mode.
    MARATHON,
    /// Has rules of its own.
    THEMED,
    /// Themed, with rules that only work in English.
    ALPHABET,
    /// Endless, on other worlds' rules.
    MIXED,
};

struct WorldDefinition {
    using MakeChooser = std::unique_ptr<WorldGridCreationCombinationsDecider> (*)(const std::string& worldId);

    std::string id;
    WorldKind kind = WorldKind::THEMED;
    std::string nameKey;
    std::string_view iconPrefabPath;
    GridStyleInfo (*theme)() = nullptr;
    MakeChooser makeChooser = nullptr;
    /// In diamonds. A world that costs nothing is open from the start.
    int unlockCost = 0;
};

std::span<const WorldDefinition> worldCatalogue();
/// Whatever the language and the game mode. Null for an unknown id.
const WorldDefinition* findWorldDefinition(std::string_view worldId);

} // namespace bristlow
