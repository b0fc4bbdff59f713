// What the aids are called on screen, and how they are explained.
#pragma once

#include "economy/api/powerup_type.h"

namespace bristlow {

/// Empty for a value outside the enumeration.
std::string getPowerUpName(POWERUP_TYPE type);
/// What the aid does, in a sentence.
std::string getPowerUpDescriptionText(POWERUP_TYPE type);

} // namespace bristlow
