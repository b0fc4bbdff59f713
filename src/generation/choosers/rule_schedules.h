// Which rules each world plays, in the order in which the player meets them.
#pragma once

#include "rules/core/rule_results.h"

#include <vector>

namespace bristlow {

using ScheduleEntry = WorldDiscoveryOperatorCombinationWrapper;
using RuleSchedule = std::vector<ScheduleEntry>;

RuleSchedule basicSchedule();
RuleSchedule circlesSchedule();
RuleSchedule numbersISchedule();
RuleSchedule shapesSchedule();
RuleSchedule alphabetISchedule();
RuleSchedule numbersIISchedule();
RuleSchedule timeSchedule();
RuleSchedule numberLetterBoxSchedule();
RuleSchedule alphabetIISchedule();
RuleSchedule movingSchedule();

/// Empty for the story and the mixed worlds, which play the other worlds' rules.
const RuleSchedule& ruleScheduleOf(const std::string& worldId);

} // namespace bristlow
