// The four aids. Their names are part of the save file's keys.
#pragma once

#include <array>
#include <string_view>

namespace bristlow {

enum class POWERUP_TYPE { TIME_FREEZE = 0, TIME_ADD = 10, TWO_HINT = 20, TWO_SWIPE = 30 };

inline constexpr std::array ALL_POWERUP_TYPES{POWERUP_TYPE::TIME_FREEZE, POWERUP_TYPE::TIME_ADD, POWERUP_TYPE::TWO_HINT,
                                              POWERUP_TYPE::TWO_SWIPE};

/// The units of each aid that a player owns from the first launch.
inline constexpr int DEFAULT_INITIAL_COUNT_GIVEN_TO_PLAYER_AT_START = 1;

constexpr std::string_view nameOf(POWERUP_TYPE type)
{
    switch (type) {
    case POWERUP_TYPE::TIME_FREEZE: return "TIME_FREEZE";
    case POWERUP_TYPE::TIME_ADD: return "TIME_ADD";
    case POWERUP_TYPE::TWO_HINT: return "TWO_HINT";
    case POWERUP_TYPE::TWO_SWIPE: return "TWO_SWIPE";
    }
    return {};
}

} // namespace bristlow
