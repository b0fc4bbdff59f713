#include "generation/worlds/world_catalogue.h"

#include "foundation/resources/prefab_paths.h"
#include "generation/choosers/mixed_choosers.h"
#include "generation/choosers/story_chooser.h"
#include "generation/worlds/world_grid_styles_util.h"

#include <algorithm>

namespace bristlow {
namespace {

using namespace WorldGridStylesUtil;

template <class Chooser>
std::unique_ptr<WorldGridCreationCombinationsDecider> make(const std::string& worldId)
{
    return std::make_unique<Chooser>(worldId);
}

WorldDefinition Marathon_World()
{
    return {
        .id = MARATHON_WORLD_ID,
        .kind = WorldKind::MARATHON,
        .nameKey = "worldname.marathon",
        .iconPrefabPath = PrefabPaths::MARATHON_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<Marathon_WorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition BasicWorld()
{
    return {
        .id = BASIC_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.basic",
        .iconPrefabPath = PrefabPaths::BASIC_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<BasicWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Circles_World()
{
    return {
        .id = CIRCLES_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.circles",
        .iconPrefabPath = PrefabPaths::CIRCLES_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option2,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Numbers_I_World()
{
    return {
        .id = NUMBERS_I_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.number1",
        .iconPrefabPath = PrefabPaths::NUMBERS_I_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option8,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Shapes_World()
{
    return {
        .id = SHAPES_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.shapes",
        .iconPrefabPath = PrefabPaths::SHAPES_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option5,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Alphabet_I_World()
{
    return {
        .id = ALPHABET_I_WORLD_ID,
        .kind = WorldKind::ALPHABET,
        .nameKey = "worldname.alphabet1",
        .iconPrefabPath = PrefabPaths::ALPHABET_I_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option6,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Numbers_II_World()
{
    return {
        .id = NUMBERS_II_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.number2",
        .iconPrefabPath = PrefabPaths::NUMBERS_II_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option11_StandardColors,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Time_World()
{
    return {
        .id = TIME_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.time",
        .iconPrefabPath = PrefabPaths::TIME_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option12_StandardColors,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition NumberLetterBox_World()
{
    return {
        .id = NUMBERS_LETTERS_BOX_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.numletbox",
        .iconPrefabPath = PrefabPaths::NUM_LET_BOX_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option9,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Alphabet_II_World()
{
    return {
        .id = ALPHABET_II_WORLD_ID,
        .kind = WorldKind::ALPHABET,
        .nameKey = "worldname.alphabet2",
        .iconPrefabPath = PrefabPaths::ALPHABET_II_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option1,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition Moving_World()
{
    return {
        .id = MOVING_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.moving",
        .iconPrefabPath = PrefabPaths::MOVING_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option7,
        .makeChooser = make<ThemedWorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition EndlessMixed_World()
{
    return {
        .id = ENDLESS_MIXED_WORLD_ID,
        .kind = WorldKind::MIXED,
        .nameKey = "worldname.endlessMix",
        .iconPrefabPath = PrefabPaths::ENDLESS_MIXED_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<EndlessMixed_WorldGridCreationCombinationsDecider>,
    };
}

WorldDefinition NumbersOnlyMixed_World()
{
    return {
        .id = NUMBERS_ONLY_MIXED_WORLD_ID,
        .kind = WorldKind::MIXED,
        .nameKey = "worldname.justNumbers",
        .iconPrefabPath = PrefabPaths::NUMBERS_ONLY_MIXED_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<NumbersOnlyMixed_WorldGridCreationCombinationsDecider>,
    };
}

} // namespace

std::span<const WorldDefinition> worldCatalogue()
{
    static const std::vector<WorldDefinition> WORLDS{
        Marathon_World(),         BasicWorld(),        Circles_World(),    Numbers_I_World(),
        Shapes_World(),           Alphabet_I_World(),  Numbers_II_World(), Time_World(),
        NumberLetterBox_World(),  Alphabet_II_World(), Moving_World(),     EndlessMixed_World(),
        NumbersOnlyMixed_World(),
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
