/*
 * Walks through a fixed order of worlds and draws at random once it has run out. The order is
 * built once and shared by all rotations, while each rotation keeps its own place in it and its
 * own count for each world. That count is the kind of index that `getWrapperForIndex` takes.
 */
#include "legacy/generation/world_rotation.h"

#include "engine/core/random.h"
#include "generation/choosers/story_rules.h"
#include "generation/worlds/world_ids.h"

namespace bristlow::legacy {
namespace {

constexpr std::size_t OPENING_TURNS = 4;
constexpr std::size_t ORDERED_TURNS = 133;

std::vector<std::string> worldsInTurn()
{
    return {
        BASIC_WORLD_ID,      SHAPES_WORLD_ID,      CIRCLES_WORLD_ID, NUMBERS_I_WORLD_ID,           ALPHABET_I_WORLD_ID,
        NUMBERS_II_WORLD_ID, ALPHABET_II_WORLD_ID, MOVING_WORLD_ID,  NUMBERS_LETTERS_BOX_WORLD_ID, TIME_WORLD_ID};
}

} // namespace

const std::vector<std::string>& WorldRotation::getOrderedWorldIds()
{
    static const std::vector<std::string> ORDER = [] {
        const std::vector<std::string> worlds = worldsInTurn();
        std::vector<std::string> order(OPENING_TURNS, BASIC_WORLD_ID);
        // Turn 1 skips the basic world, which has just had its opening turns: the fifth entry is
        // the shapes world, and the basic world returns on turn 10.
        for (std::size_t turn = 1; order.size() < ORDERED_TURNS; ++turn)
            order.push_back(worlds[turn % worlds.size()]);
        return order;
    }();
    return ORDER;
}

const ScheduleEntry* WorldRotation::getWrapperForIndex(const std::string& worldId, int index)
{
    const RuleSchedule& entries = getOperatorCombinationListForWorldId(worldId);
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return nullptr;
    // With 5 entries, index 4 takes the last one and index 5 draws any of the five.
    return &entries.at(index < count ? index : Random::range(0, count));
}

std::string WorldRotation::getNextOrderedWorldId()
{
    // Counting up from -1 before the read makes the first call return entry 0. The place is never
    // set back, so the order does not start again.
    if (++ordererdWorldIndex_ < std::ssize(getOrderedWorldIds()))
        return getOrderedWorldIds()[ordererdWorldIndex_];
    std::vector<std::string> worlds = worldsInTurn();
    // The second copy gives the time world two of the eleven entries.
    worlds.push_back(TIME_WORLD_ID);
    return Random::pick(worlds);
}

} // namespace bristlow::legacy
