// The rules of each world that the story may play.
#pragma once

#include "generation/choosers/rule_schedules.h"

namespace bristlow {

/// A world's whole schedule, but only some of the boxes and of the moving shapes. Empty for a world without rules.
const RuleSchedule& getOperatorCombinationListForWorldId(const std::string& worldId);
/// Null when that list lacks the rule.
const ScheduleEntry* getWrapperForOpComboId(const std::string& worldId, std::string_view operatorComboId);

} // namespace bristlow
