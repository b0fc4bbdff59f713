// The colour styles that tint blocks, and the table of all of them.
#pragma once

#include "engine/core/color.h"

#include <span>
#include <string_view>

namespace bristlow {

enum class GridStyleId {
    BLUE,
    RED,
    GREEN,
    ORANGE,
    VIOLET,
    BROWN,
    YELLOW,
    LIGHT_CYAN_BLUE,
    DARK_FAWN,
    DULL_BLUSH_PINK,
    HIGH_SCORE_BACKGROUND_BLOCK,
    TRIAD_1_COLOR1_1,
    TRIAD_1_COLOR1_2,
    TRIAD_1_COLOR1_3,
    TRIAD_2_COLOR1_1,
    TRIAD_2_COLOR1_2,
    TRIAD_2_COLOR1_3,
    TRIAD_3_COLOR1_1,
    TRIAD_3_COLOR1_2,
    TRIAD_3_COLOR1_3,
    TRIAD_4_COLOR1_1,
    TRIAD_4_COLOR1_2,
    TRIAD_4_COLOR1_3,
    TRIAD_5_COLOR1_1,
    TRIAD_5_COLOR1_2,
    TRIAD_5_COLOR1_3,
    TRIAD_6_COLOR1_1,
    TRIAD_6_COLOR1_2,
    TRIAD_6_COLOR1_3,
    TRIAD_7_COLOR1_1,
    TRIAD_7_COLOR1_2,
    TRIAD_7_COLOR1_3,
    TRIAD_8_COLOR1_1,
    TRIAD_8_COLOR1_2,
    TRIAD_8_COLOR1_3,
    TRIAD_9_COLOR1_1,
    TRIAD_9_COLOR1_2,
    TRIAD_9_COLOR1_3,
    RED_BRIGHT,
};

inline constexpr int GRID_STYLE_COUNT = static_cast<int>(GridStyleId::RED_BRIGHT) + 1;

/// A small value. Two styles are equal when their ids are.
struct GridStyle {
    GridStyleId styleId = GridStyleId::BLUE;
    /// Also of strokes, shapes and the colour-blind symbol.
    Color textColor = CLEAR_COLOR;
    Color backgroundColor = CLEAR_COLOR;

    /// Such as "LIGHT_CYAN_BLUE".
    std::string_view name() const;
    /// The template path of the symbol for this style's place in the latest set that held it; empty before that.
    std::string_view colorBlindSymbol() const;

    constexpr bool operator==(const GridStyle& other) const { return styleId == other.styleId; }
};

namespace GridStyles {

/// In the order of their ids.
std::span<const GridStyle> allGridStyles();
const GridStyle& getGridStyleForId(GridStyleId styleId);
const GridStyle& getDefaultGridStyle();

} // namespace GridStyles

} // namespace bristlow
