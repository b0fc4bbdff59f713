/*
 * Finds the schedule entry behind a world id and a rule id of the story. The world id first
 * selects a list: the box and moving worlds get lists built here, and any other id goes to
 * ruleScheduleOf. The rule id is then searched in that list alone, so a rule known to one world
 * can still come back null for another. Both lists made here are static, because callers receive
 * references and pointers into them.
 */
#include "generation/choosers/story_rules.h"

#include "generation/worlds/world_ids.h"
#include "rules/text/text_rule_ids.h"
#include "rules/visual/animated/animated_rule_ids.h"

#include <algorithm>

namespace bristlow {
namespace {

// Keeps the order of the ids and puts the same starting level in both level fields of every entry.
RuleSchedule fromTheFirstLevel(std::initializer_list<std::string_view> ids)
{
    RuleSchedule entries;
    for (const std::string_view id : ids)
        entries.push_back({id, MIN_LEVEL_NUM_AT_WORLD_START, MIN_LEVEL_NUM_AT_WORLD_START});
    return entries;
}

const RuleSchedule& Marathon_NumberLetterBox_WorldGridCombinationsCreator()
{
    // Built on the first call and reused afterwards. A plain local would be gone by the time the
    // caller used the returned reference.
    static const RuleSchedule ENTRIES = fromTheFirstLevel({
        NUM_LET_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_EMPTY_OPERATOR_COMBINATION_ID,
        NUM_LET_UNDERLINED_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID,
        NUM_LET_NOT_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_UNBOXED_NUM_LET_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_UNBOXED_NUM_LET_MIRRORED_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_UNBOXED_NUM_LET_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_UNBOXED_NUM_LET_INVERTED_COMPOSITE_OPERATOR_COMBINATION_ID,
        BOXED_UNBOXED_NUM_LET_MIRRORED_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID,
    });
    return ENTRIES;
}

const RuleSchedule& Marathon_Moving_WorldGridCombinationsCreator()
{
    static const RuleSchedule ENTRIES = fromTheFirstLevel({
        BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        CLOCKWISE_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        CLOCKWISE_CONCENTRIC_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        ANTI_CLOCKWISE_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        NON_BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        LEFT_TO_RIGHT_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        ANTI_CLOCKWISE_CONCENTRIC_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        RIGHT_TO_LEFT_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        BLINKING_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        NON_BLINKING_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        BOTTOM_TO_TOP_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
        TOP_TO_BOTTOM_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
    });
    return ENTRIES;
}

} // namespace

const RuleSchedule& getOperatorCombinationListForWorldId(const std::string& worldId)
{
    // Has to come before ruleScheduleOf is consulted, or the world's schedule would be used in
    // place of this list.
    if (worldId == NUMBERS_LETTERS_BOX_WORLD_ID)
        return Marathon_NumberLetterBox_WorldGridCombinationsCreator();
    return worldId == MOVING_WORLD_ID ? Marathon_Moving_WorldGridCombinationsCreator() : ruleScheduleOf(worldId);
}

const ScheduleEntry* getWrapperForOpComboId(const std::string& worldId, std::string_view operatorComboId)
{
    // Held by reference, since the returned pointer leads into this list; a copy would leave it
    // dangling.
    const RuleSchedule& entries = getOperatorCombinationListForWorldId(worldId);
    // A linear search in which the first match wins. An empty list ends at once and gives null.
    const auto entry = std::ranges::find(entries, operatorComboId, &ScheduleEntry::operatorCombinationId);
    return entry == entries.end() ? nullptr : &*entry;
}

} // namespace bristlow
