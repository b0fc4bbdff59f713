// The fixed facts about a rule. Most rules need only the first two or three.
#pragma once

#include "rules/core/rule_enums.h"

#include <string_view>

namespace bristlow {

/// How the rule display shows a rule's targets.
enum class TargetDisplay { NUMBERS, ARITHMETIC_RESULTS, ODD_EVEN, ASCENDING_DESCENDING, ALPHABETICAL_ORDER, NONE };

/// When the player is told that the line must hold a block of every target's colour.
enum class Min1Block { WHEN_A_TARGET_IS_ZERO, NEVER, ALWAYS };

struct RuleTraits {
    /// Names the rule in the worlds' schedules and in the save file. Variants of a rule share it.
    std::string_view id;
    PerceivedDifficulty difficulty = PerceivedDifficulty::NORMAL;
    int maxSize = MAX_ROW_COLUMN_COUNT;
    TargetDisplay display = TargetDisplay::NUMBERS;
    Min1Block min1Block = Min1Block::WHEN_A_TARGET_IS_ZERO;
    bool uniqueBlocks = false;
    std::string_view displayName;
    float firstAppearanceSeconds = 3;
};

/// For a rule that asks for a line in strictly rising or falling order.
constexpr RuleTraits orderRuleTraits(std::string_view id, PerceivedDifficulty difficulty,
                                     int maxSize = MAX_ROW_COLUMN_COUNT,
                                     TargetDisplay display = TargetDisplay::ASCENDING_DESCENDING)
{
    return {id, difficulty, maxSize, display, Min1Block::NEVER, true};
}

} // namespace bristlow
