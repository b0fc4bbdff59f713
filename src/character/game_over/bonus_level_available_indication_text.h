// Tells a player who keeps losing in the first worlds, every few games, that there is a world of numbers only.
#pragma once

#include <optional>
#include <string>

namespace bristlow::BonusLevelAvailableIndicationText {

inline constexpr const char* CURRENT_MISSED_COUNT_SAVE_KEY = "CURRENT_MISSED_COUNT_SAVE_KEY";
inline constexpr const char* NEXT_REMIND_AFTER_COUNT_SAVE_KEY = "NEXT_REMIND_AFTER_COUNT_SAVE_KEY";

int currentMissedCount();
int nextRemindAfterCount();
/// The hint, when it is due.
std::optional<std::string> markGameOverInWorld(const std::string& worldId);

} // namespace bristlow::BonusLevelAvailableIndicationText
