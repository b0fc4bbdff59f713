// Which rules each world plays, in the order in which the player meets them.
#pragma once

#include "rules/core/rule_results.h"

#include <vector>

namespace bristlow {

using ScheduleEntry = WorldDiscoveryOperatorCombinationWrapper;
using RuleSchedule = std::vector<ScheduleEntry>;

/// Empty for the story and the mixed worlds, which play the other worlds' rules.
const RuleSchedule& ruleScheduleOf(const std::string& worldId);

} // namespace bristlow
