// Colours as the eye tells them apart.
#pragma once

#include "engine/core/color.h"

namespace bristlow {

/// The least contrast at which text is comfortable to read.
inline constexpr float READABLE_CONTRAST = 4.5f;

/// From 1 for equally bright colours to 21 for black on white.
float contrastRatio(Color first, Color second);

/// CIELAB, where distances follow what the eye sees.
struct LabColor {
    explicit LabColor(Color color);

    /// From 0 to 100.
    float lightness;
    Vec2 tint;
};

/// About 2 is the least that can be seen.
float colorDistance(Color first, Color second);

} // namespace bristlow
