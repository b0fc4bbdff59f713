// The game's few colours. Screens use these, or a mix of two of them.
#pragma once

#include "engine/core/color.h"

namespace bristlow::palette {

inline constexpr Color INK = Color::hex(0x2C3746);
inline constexpr Color BLUE = Color::hex(0x4F6D8F);
inline constexpr Color RED = Color::hex(0xC4504C);
inline constexpr Color CORAL = Color::hex(0xF07672);
inline constexpr Color TEAL = Color::hex(0x3C8C8A);
inline constexpr Color MINT = Color::hex(0xCBE1D9);
inline constexpr Color GOLD = Color::hex(0xF2C14E);
inline constexpr Color PAPER = Color::hex(0xF8F2E4);
inline constexpr Color SAND = Color::hex(0xEFE3C8);
inline constexpr Color SKIN = Color::hex(0xFBE3C4);
inline constexpr Color WHITE = WHITE_COLOR;
/// Empty tracks and resting controls on paper.
inline constexpr Color STONE = Color::hex(0xE2D8C0);

} // namespace bristlow::palette
