/*
 * Holds the fixed table of worlds and looks rows up by id. Each row comes from a small function
 * that ties an id to its kind, name key, icon, colour theme, rule chooser and price. The theme and
 * the chooser are stored as function pointers, so nothing of them is built until a World calls
 * them. The table is made on the first call of worldCatalogue and then stays unchanged, which lets
 * spans, pointers and references to its rows remain valid.
 */
#include "generation/worlds/world_catalogue.h"

#include "foundation/resources/prefab_paths.h"
#include "generation/choosers/mixed_choosers.h"
#include "generation/choosers/story_chooser.h"
#include "generation/worlds/world_grid_styles_util.h"

#include <algorithm>

namespace bristlow {
namespace {

using namespace WorldGridStylesUtil;

// In diamonds. At no cost, every world is open from the start.
constexpr int MARATHON_WORLD_UNLOCK_COST = 0;
// A price below 1 makes World::isWorldUnlocked answer yes for a listed world before it looks at
// rank or marks. From 1 up, the world has to be bought or reached by completing the one before it,
// unless its rank is 0.
constexpr int BASIC_WORLD_UNLOCK_COST = 0;
constexpr int CIRCLES_WORLD_UNLOCK_COST = 0;
constexpr int NUMBERS_I_WORLD_UNLOCK_COST = 0;
constexpr int SHAPES_WORLD_UNLOCK_COST = 0;
constexpr int ALPHABET_I_WORLD_UNLOCK_COST = 0;
constexpr int NUMBERS_II_WORLD_UNLOCK_COST = 0;
constexpr int TIME_WORLD_UNLOCK_COST = 0;
constexpr int NUMBER_LETTER_BOX_WORLD_UNLOCK_COST = 0;
constexpr int ALPHABET_II_WORLD_UNLOCK_COST = 0;
constexpr int MOVING_WORLD_UNLOCK_COST = 0;
constexpr int ENDLESS_MIXED_WORLD_UNLOCK_COST = 0;
constexpr int NUMBERS_ONLY_MIXED_WORLD_UNLOCK_COST = 0;

// A constructor has no address to store in a row, so each chooser type gets its own instance of
// this function, whose signature fits MakeChooser. The world id is passed on to the chooser.
template <class Chooser>
std::unique_ptr<WorldGridCreationCombinationsDecider> make(const std::string& worldId)
{
    return std::make_unique<Chooser>(worldId);
}

WorldDefinition Marathon_World()
{
    // Designated initialisers must follow the order in which WorldDefinition declares its fields.
    // The name is a key, not a text, because World::getWorldName translates it at each call.
    return {
        .id = MARATHON_WORLD_ID,
        .kind = WorldKind::MARATHON,
        .nameKey = "worldname.marathon",
        .iconPrefabPath = PrefabPaths::MARATHON_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<Marathon_WorldGridCreationCombinationsDecider>,
        .unlockCost = MARATHON_WORLD_UNLOCK_COST,
    };
}

// Shares its theme function with the marathon and both mixed worlds, so a change of those colours
// shows in all four.
WorldDefinition BasicWorld()
{
    return {
        .id = BASIC_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.basic",
        .iconPrefabPath = PrefabPaths::BASIC_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<BasicWorldGridCreationCombinationsDecider>,
        .unlockCost = BASIC_WORLD_UNLOCK_COST,
    };
}

// The kind THEMED gives a world a last level in story mode lists and none in the others; the
// number of levels follows from its rank, not from this row.
WorldDefinition Circles_World()
{
    return {
        .id = CIRCLES_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.circles",
        .iconPrefabPath = PrefabPaths::CIRCLES_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option2,
        .makeChooser = make<Circles_WorldGridCreationCombinationsDecider>,
        .unlockCost = CIRCLES_WORLD_UNLOCK_COST,
    };
}

// The theme is named without parentheses: World calls it for each request and gets a freshly built
// value, so a caller may alter its copy.
WorldDefinition Numbers_I_World()
{
    return {
        .id = NUMBERS_I_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.number1",
        .iconPrefabPath = PrefabPaths::NUMBERS_I_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option8,
        .makeChooser = make<Numbers_I_WorldGridCreationCombinationsDecider>,
        .unlockCost = NUMBERS_I_WORLD_UNLOCK_COST,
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
        .makeChooser = make<Shapes_WorldGridCreationCombinationsDecider>,
        .unlockCost = SHAPES_WORLD_UNLOCK_COST,
    };
}

// World treats ALPHABET exactly as THEMED. Yet these two rows matter to level counts: the rows
// from Basic to Moving are ten, like the entries of LEVELS_BY_RANK, and without the alphabets they
// are eight, like the other table.
WorldDefinition Alphabet_I_World()
{
    return {
        .id = ALPHABET_I_WORLD_ID,
        .kind = WorldKind::ALPHABET,
        .nameKey = "worldname.alphabet1",
        .iconPrefabPath = PrefabPaths::ALPHABET_I_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option6,
        .makeChooser = make<Alphabet_I_WorldGridCreationCombinationsDecider>,
        .unlockCost = ALPHABET_I_WORLD_UNLOCK_COST,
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
        .makeChooser = make<Numbers_II_WorldGridCreationCombinationsDecider>,
        .unlockCost = NUMBERS_II_WORLD_UNLOCK_COST,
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
        .makeChooser = make<Time_WorldGridCreationCombinationsDecider>,
        .unlockCost = TIME_WORLD_UNLOCK_COST,
    };
}

// The icon path is a string_view and owns no text, so the constant behind it must live as long as
// the catalogue.
WorldDefinition NumberLetterBox_World()
{
    return {
        .id = NUMBERS_LETTERS_BOX_WORLD_ID,
        .kind = WorldKind::THEMED,
        .nameKey = "worldname.numletbox",
        .iconPrefabPath = PrefabPaths::NUM_LET_BOX_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option9,
        .makeChooser = make<NumberLetterBox_WorldGridCreationCombinationsDecider>,
        .unlockCost = NUMBER_LETTER_BOX_WORLD_UNLOCK_COST,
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
        .makeChooser = make<Alphabet_II_WorldGridCreationCombinationsDecider>,
        .unlockCost = ALPHABET_II_WORLD_UNLOCK_COST,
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
        .makeChooser = make<Moving_WorldGridCreationCombinationsDecider>,
        .unlockCost = MOVING_WORLD_UNLOCK_COST,
    };
}

// MIXED makes World::getNumLevelsInWorld return 0 in every mode, and spares the chooser the call
// to keepToOwnRules.
WorldDefinition EndlessMixed_World()
{
    return {
        .id = ENDLESS_MIXED_WORLD_ID,
        .kind = WorldKind::MIXED,
        .nameKey = "worldname.endlessMix",
        .iconPrefabPath = PrefabPaths::ENDLESS_MIXED_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<EndlessMixed_WorldGridCreationCombinationsDecider>,
        .unlockCost = ENDLESS_MIXED_WORLD_UNLOCK_COST,
    };
}

// Same kind and theme as the endless mix; what sets its rules apart is the chooser.
WorldDefinition NumbersOnlyMixed_World()
{
    return {
        .id = NUMBERS_ONLY_MIXED_WORLD_ID,
        .kind = WorldKind::MIXED,
        .nameKey = "worldname.justNumbers",
        .iconPrefabPath = PrefabPaths::NUMBERS_ONLY_MIXED_WORLD_ICON_PREFAB,
        .theme = getGridStyleInfo_Option10_StandardColors,
        .makeChooser = make<NumbersOnlyMixed_WorldGridCreationCombinationsDecider>,
        .unlockCost = NUMBERS_ONLY_MIXED_WORLD_UNLOCK_COST,
    };
}

} // namespace

std::span<const WorldDefinition> worldCatalogue()
{
    // The order is the rank order, and rank drives both the number of levels and which world a
    // completed one opens. A row put in the middle shifts all the rows after it.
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
    // Compares the id field of each row in turn; the list is short enough for a linear search.
    const auto world = std::ranges::find(worlds, worldId, &WorldDefinition::id);
    // Points into the static table, so the caller must not delete it and may keep it.
    return world == worlds.end() ? nullptr : &*world;
}

} // namespace bristlow
