// What the timer's bonuses are called on screen.
#pragma once

#include "economy/api/bonus_type.h"

#include <string>

namespace bristlow {

/// Empty for the bonus that adds points, which has no name.
std::string getBonusNameForType(BONUS_TYPE type);

} // namespace bristlow
