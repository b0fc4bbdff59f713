/*
 * Builds the table of styles at compile time from a list of swatches and answers lookups in it by
 * id. The id doubles as the index into both arrays, so their order must follow the enum. The
 * colour-blind symbol is not part of the table: it is asked of the current holder at each call,
 * since it changes with the set in use.
 */
#include "grid/model/grid_style.h"

#include "grid/model/color_blind_prefabs_holder.h"
#include "kit/palette.h"

#include <array>

namespace bristlow {
namespace {

using palette::INK;
using palette::WHITE;

// One row of the table. The id is not stored, as the row's position gives it.
struct Swatch {
    std::string_view name;
    // Red, green and blue as two hex digits each.
    std::uint32_t background = 0;
    Color text;
};

// In the order of the ids. Colour decides the answer, so styles that share a grid differ in lightness as well as hue.
constexpr std::array<Swatch, GRID_STYLE_COUNT> SWATCHES{{
    {"BLUE", 0x3E5A7C, WHITE},
    {"RED", 0xC4504C, WHITE},
    {"GREEN", 0x3A8055, WHITE},
    {"ORANGE", 0xF0954A, INK},
    {"VIOLET", 0x54437E, WHITE},
    {"BROWN", 0x7A5238, WHITE},
    {"YELLOW", 0xF4C552, INK},
    {"LIGHT_CYAN_BLUE", 0x52B3BC, INK},
    {"DARK_FAWN", 0xC9A36B, INK},
    {"DULL_BLUSH_PINK", 0xDDA0A8, INK},
    {"HIGH_SCORE_BACKGROUND_BLOCK", 0xF5D27A, INK},
    {"TRIAD_1_COLOR1_1", 0xE88A7A, INK},
    {"TRIAD_1_COLOR1_2", 0x696B9A, WHITE},
    {"TRIAD_1_COLOR1_3", 0xEFCB5C, INK},
    {"TRIAD_2_COLOR1_1", 0xC54B2C, WHITE},
    {"TRIAD_2_COLOR1_2", 0x7CCDB5, INK},
    {"TRIAD_2_COLOR1_3", 0x1F5673, WHITE},
    {"TRIAD_3_COLOR1_1", 0x5B2A56, WHITE},
    {"TRIAD_3_COLOR1_2", 0x2A7F7C, WHITE},
    {"TRIAD_3_COLOR1_3", 0xF2B45A, INK},
    {"TRIAD_4_COLOR1_1", 0x27405F, WHITE},
    {"TRIAD_4_COLOR1_2", 0xB8572F, WHITE},
    {"TRIAD_4_COLOR1_3", 0xA9C66C, INK},
    {"TRIAD_5_COLOR1_1", 0xC54D3F, WHITE},
    {"TRIAD_5_COLOR1_2", 0x2B5E41, WHITE},
    {"TRIAD_5_COLOR1_3", 0xDDAA68, INK},
    {"TRIAD_6_COLOR1_1", 0xF4C96B, INK},
    {"TRIAD_6_COLOR1_2", 0x6F6A9C, WHITE},
    {"TRIAD_6_COLOR1_3", 0x6BB38A, INK},
    {"TRIAD_7_COLOR1_1", 0x5E3354, WHITE},
    {"TRIAD_7_COLOR1_2", 0xCF3463, WHITE},
    {"TRIAD_7_COLOR1_3", 0xF5B25F, INK},
    {"TRIAD_8_COLOR1_1", 0x6E3B4A, WHITE},
    {"TRIAD_8_COLOR1_2", 0xE0A07A, INK},
    {"TRIAD_8_COLOR1_3", 0x387D7B, WHITE},
    {"TRIAD_9_COLOR1_1", 0xE58B6B, INK},
    {"TRIAD_9_COLOR1_2", 0x457482, WHITE},
    {"TRIAD_9_COLOR1_3", 0xE6C878, INK},
    {"RED_BRIGHT", 0xD5372F, WHITE},
}};

// Joins each swatch to its id: place 3 becomes ORANGE with INK on 0xF0954A. A row put in the wrong
// place would give every style after it another's name and colours.
constexpr auto STYLES = [] {
    std::array<GridStyle, GRID_STYLE_COUNT> styles;
    for (int id = 0; id < GRID_STYLE_COUNT; ++id)
        styles[id] = {static_cast<GridStyleId>(id), SWATCHES[id].text, Color::hex(SWATCHES[id].background)};
    return styles;
}();

} // namespace

std::string_view GridStyle::name() const
{
    // An id outside the enum's range throws std::out_of_range, a negative one too, since the cast
    // makes it huge.
    return SWATCHES.at(static_cast<std::size_t>(styleId)).name;
}

std::string_view GridStyle::colorBlindSymbol() const
{
    return ColorBlindPrefabsHolder::symbolOf(styleId);
}

std::span<const GridStyle> GridStyles::allGridStyles()
{
    // The span views a constant that lives as long as the program, so callers may keep it.
    return STYLES;
}

const GridStyle& GridStyles::getGridStyleForId(GridStyleId styleId)
{
    return STYLES.at(static_cast<std::size_t>(styleId));
}

const GridStyle& GridStyles::getDefaultGridStyle()
{
    return getGridStyleForId(GridStyleId::BLUE);
}

} // namespace bristlow
