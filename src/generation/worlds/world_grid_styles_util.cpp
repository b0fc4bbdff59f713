/*
 * Builds the colour themes that the catalogue's rows point to. Every theme starts in
 * getGridStyleInfoForTriad, which fills in the styles for grids of one, two and three colours.
 * Most then pass through setTrim for the sentence, timer and messages, and some through
 * setMainStyles and setTitle as well; whatever a theme skips keeps the defaults of GridStyleInfo.
 * Each call returns a new value, and the functions share no state of their own.
 */
#include "generation/worlds/world_grid_styles_util.h"

#include <fmt/core.h>

namespace bristlow::WorldGridStylesUtil {
namespace {

using enum GridStyleId;
using GridStyles::getGridStyleForId;

/// The colours of what surrounds the grid.
struct Trim {
    // Packed as 0xRRGGBB without opacity, which setTrim adds when it writes the text code.
    std::uint32_t sentence = 0;
    std::uint32_t highlight = 0;
    Color sentenceBackground;
    // A style left out of the braces falls back to BLUE, without a word from the compiler. The
    // themes below therefore name all six fields.
    GridStyleId timer = BLUE;
    GridStyleId startMessage = BLUE;
    GridStyleId levelUpMessage = BLUE;
};

void setTrim(GridStyleInfo& theme, const Trim& trim)
{
    // Six digits with leading zeros, then FF for full opacity: 0x7E7F9A becomes #7E7F9AFF, and
    // 0x00FF00 becomes #00FF00FF. Without the padding the latter would be #FF00FF, a different
    // colour.
    theme.ruleDisplayNormalTextColorHexCode = fmt::format("#{:06X}FF", trim.sentence);
    theme.ruleDisplayHighlightTextColorHexCode = fmt::format("#{:06X}FF", trim.highlight);
    theme.fadedRuleDisplayBackgroundColor = trim.sentenceBackground;
    theme.setTimerTextGridStyle(getGridStyleForId(trim.timer));
    theme.setStartGameButtonMessageStyle(getGridStyleForId(trim.startMessage));
    theme.setLevelUpMessageStyle(getGridStyleForId(trim.levelUpMessage));
}

// Called just for options 2 and 6; the other themes leave both styles as GridStyleInfo has them.
void setMainStyles(GridStyleInfo& theme, GridStyleId primary, GridStyleId secondary)
{
    theme.setPrimaryStyle(getGridStyleForId(primary));
    theme.setSecondaryStyle(getGridStyleForId(secondary));
}

// Background first, then text. Both are plain colours, so swapped arguments would still compile.
void setTitle(GridStyleInfo& theme, Color background, Color text)
{
    theme.setWorldSelectionScreenTitleStyle({.textColor = text, .backgroundColor = background});
}

// Lets a title follow a grid style: when that style's background changes, the title changes with
// it.
Color backgroundOf(GridStyleId styleId)
{
    return getGridStyleForId(styleId).backgroundColor;
}

} // namespace

// Gives each of the three lists exactly one entry, so a theme offers a single choice for each
// number of colours. The array sizes make the compiler refuse too many ids, but not too few:
// missing ones would become the enum's zero value.
GridStyleInfo getGridStyleInfoForTriad(GridStyleId singleStyleId, std::array<GridStyleId, 2> twoStyleIds,
                                       std::array<GridStyleId, 3> threeStyleIds)
{
    GridStyleInfo theme;
    theme.oneColorStyles.push_back(getGridStyleForId(singleStyleId));
    theme.twoColorStyles.push_back({getGridStyleForId(twoStyleIds[0]), getGridStyleForId(twoStyleIds[1])});
    theme.threeColorStyles.push_back({getGridStyleForId(threeStyleIds[0]), getGridStyleForId(threeStyleIds[1]),
                                      getGridStyleForId(threeStyleIds[2])});
    return theme;
}

GridStyleInfo getGridStyleInfo_Option1()
{
    // The one-colour style comes back in the pair and the triple, so grids of different colour
    // counts still look related.
    auto theme = getGridStyleInfoForTriad(TRIAD_1_COLOR1_3, {TRIAD_1_COLOR1_2, TRIAD_1_COLOR1_3},
                                          {TRIAD_1_COLOR1_1, TRIAD_1_COLOR1_2, TRIAD_1_COLOR1_3});
    // No title is set for this theme, so the selection screen gets the default one.
    setTrim(theme, {.sentence = 0x7E7F9A,
                    .highlight = 0xF3DE8A,
                    .sentenceBackground = Color::bytes(54, 55, 65),
                    .timer = TRIAD_1_COLOR1_1,
                    .startMessage = TRIAD_1_COLOR1_1,
                    .levelUpMessage = TRIAD_1_COLOR1_3});
    return theme;
}

GridStyleInfo getGridStyleInfo_Option2()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_2_COLOR1_3, {TRIAD_2_COLOR1_2, TRIAD_2_COLOR1_3},
                                          {TRIAD_2_COLOR1_1, TRIAD_2_COLOR1_2, TRIAD_2_COLOR1_3});
    // The primary style is the same as the one-colour style, and the secondary is the other half
    // of the pair.
    setMainStyles(theme, TRIAD_2_COLOR1_3, TRIAD_2_COLOR1_2);
    setTrim(theme, {.sentence = 0x549AB2,
                    .highlight = 0x5BB09A,
                    .sentenceBackground = Color::bytes(255, 238, 200),
                    .timer = TRIAD_2_COLOR1_3,
                    .startMessage = TRIAD_2_COLOR1_2,
                    .levelUpMessage = TRIAD_2_COLOR1_3});
    // Background and text are the backgrounds of the primary and secondary styles, in that order.
    setTitle(theme, backgroundOf(TRIAD_2_COLOR1_3), backgroundOf(TRIAD_2_COLOR1_2));
    return theme;
}

// Sets the grid colours alone; sentence, timer, messages and title keep their defaults. Option 4
// does the same.
GridStyleInfo getGridStyleInfo_Option3()
{
    return getGridStyleInfoForTriad(TRIAD_3_COLOR1_3, {TRIAD_3_COLOR1_3, TRIAD_3_COLOR1_1},
                                    {TRIAD_3_COLOR1_1, TRIAD_3_COLOR1_2, TRIAD_3_COLOR1_3});
}

GridStyleInfo getGridStyleInfo_Option4()
{
    return getGridStyleInfoForTriad(TRIAD_4_COLOR1_1, {TRIAD_4_COLOR1_1, TRIAD_4_COLOR1_2},
                                    {TRIAD_4_COLOR1_1, TRIAD_4_COLOR1_2, TRIAD_4_COLOR1_3});
}

GridStyleInfo getGridStyleInfo_Option5()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_5_COLOR1_2, {TRIAD_5_COLOR1_2, TRIAD_5_COLOR1_3},
                                          {TRIAD_5_COLOR1_1, TRIAD_5_COLOR1_2, TRIAD_5_COLOR1_3});
    setTrim(theme, {.sentence = 0x7FB685,
                    .highlight = 0xB58F68,
                    .sentenceBackground = Color::bytes(253, 233, 193),
                    .timer = TRIAD_5_COLOR1_3,
                    .startMessage = TRIAD_5_COLOR1_3,
                    .levelUpMessage = TRIAD_5_COLOR1_2});
    // The background follows a grid style, but the text colour is fixed here and has to be
    // adjusted by hand if the triad changes.
    setTitle(theme, backgroundOf(TRIAD_5_COLOR1_2), Color::hex(0xA2E9AA));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option6()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_6_COLOR1_3, {TRIAD_6_COLOR1_3, TRIAD_6_COLOR1_2},
                                          {TRIAD_6_COLOR1_1, TRIAD_6_COLOR1_2, TRIAD_6_COLOR1_3});
    // The other way round from option 2: here the one-colour style, TRIAD_6_COLOR1_3, is the
    // secondary.
    setMainStyles(theme, TRIAD_6_COLOR1_2, TRIAD_6_COLOR1_3);
    setTrim(theme, {.sentence = 0x817E9F,
                    .highlight = 0x7FC29B,
                    .sentenceBackground = Color::bytes(80, 65, 61),
                    .timer = TRIAD_6_COLOR1_2,
                    .startMessage = TRIAD_6_COLOR1_3,
                    .levelUpMessage = TRIAD_6_COLOR1_2});
    // The same two values as the sentence and highlight above. They are written out twice, so a
    // change to one place needs the other to keep the title matched to the rule text.
    setTitle(theme, Color::hex(0x817E9F), Color::hex(0x7FC29B));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option7()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_7_COLOR1_2, {TRIAD_7_COLOR1_1, TRIAD_7_COLOR1_2},
                                          {TRIAD_7_COLOR1_1, TRIAD_7_COLOR1_2, TRIAD_7_COLOR1_3});
    setTrim(theme, {.sentence = 0x6B3E60,
                    .highlight = 0xEC5680,
                    .sentenceBackground = Color::bytes(255, 230, 234),
                    .timer = TRIAD_7_COLOR1_1,
                    .startMessage = TRIAD_7_COLOR1_2,
                    .levelUpMessage = TRIAD_7_COLOR1_1});
    // Repeats the sentence and highlight colours of the trim, as in option 6.
    setTitle(theme, Color::hex(0x6B3E60), Color::hex(0xEC5680));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option8()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_8_COLOR1_2, {TRIAD_8_COLOR1_1, TRIAD_8_COLOR1_2},
                                          {TRIAD_8_COLOR1_1, TRIAD_8_COLOR1_2, TRIAD_8_COLOR1_3});
    setTrim(theme, {.sentence = 0xA68478,
                    .highlight = 0x7D4956,
                    .sentenceBackground = Color::bytes(200, 197, 187),
                    .timer = TRIAD_8_COLOR1_1,
                    .startMessage = TRIAD_8_COLOR1_2,
                    .levelUpMessage = TRIAD_8_COLOR1_1});
    // Taken from the styles of the timer and the start message, so the title needs no edit when
    // those styles are recoloured.
    setTitle(theme, backgroundOf(TRIAD_8_COLOR1_1), backgroundOf(TRIAD_8_COLOR1_2));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option9()
{
    auto theme = getGridStyleInfoForTriad(TRIAD_9_COLOR1_3, {TRIAD_9_COLOR1_2, TRIAD_9_COLOR1_3},
                                          {TRIAD_9_COLOR1_1, TRIAD_9_COLOR1_2, TRIAD_9_COLOR1_3});
    setTrim(theme, {.sentence = 0x93A8AC,
                    .highlight = 0xD7CEB2,
                    .sentenceBackground = Color::bytes(59, 68, 75),
                    .timer = TRIAD_9_COLOR1_1,
                    .startMessage = TRIAD_9_COLOR1_2,
                    .levelUpMessage = TRIAD_9_COLOR1_1});
    // The text is a shade of its own, not the highlight 0xD7CEB2 used in the trim.
    setTitle(theme, backgroundOf(TRIAD_9_COLOR1_2), Color::hex(0xEBE1C2));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option10_StandardColors()
{
    // From here on the themes draw on the general named styles instead of a numbered triad, so
    // recolouring BLUE, for instance, also reaches every Trim default.
    auto theme = getGridStyleInfoForTriad(BLUE, {BLUE, RED}, {BLUE, RED, LIGHT_CYAN_BLUE});
    setTrim(theme, {.sentence = 0x68829E,
                    .highlight = 0xF07672,
                    .sentenceBackground = Color::bytes(203, 225, 217),
                    .timer = BLUE,
                    .startMessage = LIGHT_CYAN_BLUE,
                    .levelUpMessage = BLUE});
    setTitle(theme, backgroundOf(BLUE), backgroundOf(LIGHT_CYAN_BLUE));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option11_StandardColors()
{
    // The order within a list counts as given: the pair starts with LIGHT_CYAN_BLUE, while the
    // triple ends with it.
    auto theme = getGridStyleInfoForTriad(YELLOW, {LIGHT_CYAN_BLUE, YELLOW}, {RED, YELLOW, LIGHT_CYAN_BLUE});
    setTrim(theme, {.sentence = 0x87A69A,
                    .highlight = 0xAFAC7E,
                    .sentenceBackground = Color::bytes(175, 75, 72),
                    .timer = RED,
                    .startMessage = YELLOW,
                    .levelUpMessage = LIGHT_CYAN_BLUE});
    setTitle(theme, backgroundOf(LIGHT_CYAN_BLUE), Color::hex(0xFFFCB7));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option12_StandardColors()
{
    auto theme = getGridStyleInfoForTriad(VIOLET, {VIOLET, RED_BRIGHT}, {RED_BRIGHT, VIOLET, DARK_FAWN});
    setTrim(theme, {.sentence = 0x505160,
                    .highlight = 0xCE5A57,
                    .sentenceBackground = Color::bytes(225, 213, 198),
                    .timer = VIOLET,
                    .startMessage = DARK_FAWN,
                    .levelUpMessage = VIOLET});
    // Again the trim's sentence and highlight values, to be changed together with them.
    setTitle(theme, Color::hex(0x505160), Color::hex(0xCE5A57));
    return theme;
}

GridStyleInfo getGridStyleInfo_Option13_StandardColors()
{
    // The one theme whose one-colour style, GREEN, is missing from its pair; it returns only in
    // the triple.
    return getGridStyleInfoForTriad(GREEN, {ORANGE, VIOLET}, {ORANGE, VIOLET, GREEN});
}

} // namespace bristlow::WorldGridStylesUtil
