// An sRGB colour with straight alpha; every channel runs from 0 to 1.
#pragma once

#include "engine/core/geometry.h"

#include <cstdint>

namespace bristlow {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // The float divisor keeps the fraction: 51 becomes 0.2. Values above 255 are not clamped and
    // would exceed 1.
    static constexpr Color bytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255)
    {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) { return bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE_COLOR{1, 1, 1};
inline constexpr Color BLACK_COLOR{0, 0, 0};
inline constexpr Color CLEAR_COLOR{0, 0, 0, 0};

// Blends alpha like the other channels. Fading towards CLEAR_COLOR therefore darkens the colour
// too; to fade without darkening, mix towards the same colour with an alpha of 0.
constexpr Color mix(const Color& from, const Color& to, float fraction)
{
    return {mix(from.r, to.r, fraction), mix(from.g, to.g, fraction), mix(from.b, to.b, fraction),
            mix(from.a, to.a, fraction)};
}

} // namespace bristlow
