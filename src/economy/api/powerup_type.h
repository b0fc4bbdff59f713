// The four aids. Their names are part of the save file's keys.
#pragma once

#include "foundation/util/enum_helper.h"

namespace bristlow {

enum class POWERUP_TYPE { TIME_FREEZE = 0, TIME_ADD = 10, TWO_HINT = 20, TWO_SWIPE = 30 };
BRISTLOW_ENUM_MEMBERS(POWERUP_TYPE, TIME_FREEZE, TIME_ADD, TWO_HINT, TWO_SWIPE);
inline constexpr auto ALL_POWERUP_TYPES = EnumHelper::VALUES<POWERUP_TYPE>;

/// The units of each aid that a player owns from the first launch.
inline constexpr int DEFAULT_INITIAL_COUNT_GIVEN_TO_PLAYER_AT_START = 1;

} // namespace bristlow
