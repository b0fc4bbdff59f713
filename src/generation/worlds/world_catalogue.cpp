#include "generation/worlds/world_catalogue.h"

#include "foundation/resources/prefab_paths.h"
#include "generation/worlds/world_grid_styles_util.h"

#include <algorithm>

namespace bristlow {

std::span<const WorldDefinition> worldCatalogue()
{
    using namespace WorldGridStylesUtil;
    static const std::vector<WorldDefinition> WORLDS{
        {
            .id = MARATHON_WORLD_ID,
            .kind = WorldKind::MARATHON,
            .nameKey = "worldname.marathon",
            .iconPrefabPath = PrefabPaths::MARATHON_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option10_StandardColors,
        },
        {
            .id = BASIC_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.basic",
            .iconPrefabPath = PrefabPaths::BASIC_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option10_StandardColors,
        },
        {
            .id = CIRCLES_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.circles",
            .iconPrefabPath = PrefabPaths::CIRCLES_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option2,
        },
        {
            .id = NUMBERS_I_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.number1",
            .iconPrefabPath = PrefabPaths::NUMBERS_I_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option8,
        },
        {
            .id = SHAPES_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.shapes",
            .iconPrefabPath = PrefabPaths::SHAPES_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option5,
        },
        {
            .id = ALPHABET_I_WORLD_ID,
            .kind = WorldKind::ALPHABET,
            .nameKey = "worldname.alphabet1",
            .iconPrefabPath = PrefabPaths::ALPHABET_I_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option6,
        },
        {
            .id = NUMBERS_II_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.number2",
            .iconPrefabPath = PrefabPaths::NUMBERS_II_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option11_StandardColors,
        },
        {
            .id = TIME_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.time",
            .iconPrefabPath = PrefabPaths::TIME_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option12_StandardColors,
        },
        {
            .id = NUMBERS_LETTERS_BOX_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.numletbox",
            .iconPrefabPath = PrefabPaths::NUM_LET_BOX_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option9,
        },
        {
            .id = ALPHABET_II_WORLD_ID,
            .kind = WorldKind::ALPHABET,
            .nameKey = "worldname.alphabet2",
            .iconPrefabPath = PrefabPaths::ALPHABET_II_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option1,
        },
        {
            .id = MOVING_WORLD_ID,
            .kind = WorldKind::THEMED,
            .nameKey = "worldname.moving",
            .iconPrefabPath = PrefabPaths::MOVING_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option7,
        },
        {
            .id = ENDLESS_MIXED_WORLD_ID,
            .kind = WorldKind::MIXED,
            .nameKey = "worldname.endlessMix",
            .iconPrefabPath = PrefabPaths::ENDLESS_MIXED_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option10_StandardColors,
        },
        {
            .id = NUMBERS_ONLY_MIXED_WORLD_ID,
            .kind = WorldKind::MIXED,
            .nameKey = "worldname.justNumbers",
            .iconPrefabPath = PrefabPaths::NUMBERS_ONLY_MIXED_WORLD_ICON_PREFAB,
            .theme = getGridStyleInfo_Option10_StandardColors,
        },
    };
    return WORLDS;
}

const WorldDefinition* findWorldDefinition(std::string_view worldId)
{
    const auto worlds = worldCatalogue();
    const auto world = std::ranges::find(worlds, worldId, &WorldDefinition::id);
    return world == worlds.end() ? nullptr : &*world;
}

} // namespace bristlow
