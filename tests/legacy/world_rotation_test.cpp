/*
 * Plays a seeded rotation for 1000 turns and checks the record kept for each world: its place in
 * the first round, its first pass through its rules in order, and which rules came up overall.
 */
#include "engine/core/random.h"
#include "generation/choosers/story_rules.h"
#include "generation/worlds/world_ids.h"
#include "legacy/generation/world_rotation.h"

#include <gtest/gtest.h>

#include <set>

namespace bristlow::legacy {
namespace {

TEST(WorldRotation, EachWorldPlaysItsRulesInOrderAndThenAnyOfThem)
{
    Random::seed(1);
    WorldRotation rotation;
    std::map<std::string, std::vector<const ScheduleEntry*>> played;
    for (std::size_t turn = 0; turn < 1000; ++turn) {
        const std::string worldId = rotation.getNextOrderedWorldId();
        if (turn < WorldRotation::getOrderedWorldIds().size()) {
            EXPECT_EQ(worldId, WorldRotation::getOrderedWorldIds()[turn]);
        }
        played[worldId].push_back(WorldRotation::getWrapperForIndex(worldId, rotation.getIndexForWorld(worldId)));
    }

    EXPECT_EQ(played.size(), 10u);
    // Integer arithmetic from the left: 80 turns of the shapes world would ask for more than 80 *
    // 3 / 2 = 120 of the time world.
    EXPECT_GT(played[TIME_WORLD_ID].size(), played[SHAPES_WORLD_ID].size() * 3 / 2);
    for (const auto& [worldId, entries] : played) {
        const RuleSchedule& rules = getOperatorCombinationListForWorldId(worldId);
        for (std::size_t i = 0; i < rules.size(); ++i)
            EXPECT_EQ(entries.at(i), &rules[i]) << worldId;
        // The loop above found every rule, so an equal count of distinct pointers means that
        // nothing else, null included, was returned.
        EXPECT_EQ(std::set(entries.begin(), entries.end()).size(), rules.size()) << worldId;
    }
    EXPECT_EQ(WorldRotation::getWrapperForIndex(ENDLESS_MIXED_WORLD_ID, 0), nullptr);
}

} // namespace
} // namespace bristlow::legacy
