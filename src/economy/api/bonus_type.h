// What a bonus on the timer bar gives. The names are part of the save file's keys.
#pragma once

#include "foundation/util/enum_helper.h"

namespace bristlow {

enum class BONUS_TYPE {
    TIME_FREEZE_POWERUP_ADD_BONUS = 10,
    TIME_ADD_POWERUP_ADD_BONUS = 20,
    TWO_HINTS_POWERUP_ADD_BONUS = 30,
    TWO_CHANCES_POWERUP_ADD_BONUS = 40,
    SCORE_MULTIPLY_BONUS = 60,
    IN_GAME_CURRENCY_ADD_BONUS = 70,
    SCORE_ADD_BONUS = 90,
};
BRISTLOW_ENUM_MEMBERS(BONUS_TYPE, TIME_FREEZE_POWERUP_ADD_BONUS, TIME_ADD_POWERUP_ADD_BONUS,
                      TWO_HINTS_POWERUP_ADD_BONUS, TWO_CHANCES_POWERUP_ADD_BONUS, SCORE_MULTIPLY_BONUS,
                      IN_GAME_CURRENCY_ADD_BONUS, SCORE_ADD_BONUS);
inline constexpr auto ALL_BONUS_TYPES = EnumHelper::VALUES<BONUS_TYPE>;

} // namespace bristlow
