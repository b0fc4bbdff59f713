// What the aids are called on screen.
#pragma once

#include "economy/api/powerup_type.h"

namespace bristlow {

/// Empty for a value outside the enumeration.
std::string getPowerUpName(POWERUP_TYPE type);

} // namespace bristlow
