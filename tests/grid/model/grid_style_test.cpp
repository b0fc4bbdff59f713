/*
 * Holds the grid's colours and themes to measured limits: text contrast, distance from the paper,
 * and lightness and hue between styles shown together. The palette tests walk the style list or
 * allThemes() and use messages or scoped traces to tell which entry failed. The last two tests
 * build small themes by hand and follow state that outlasts a call: the symbols given out by
 * getGridStylesToUse(), and fallback styles that are fixed once read.
 */
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/color_contrast.h"
#include "foundation/util/util.h"
#include "generation/worlds/world_grid_styles_util.h"
#include "kit/palette.h"
#include "rules/sentences/rule_text_colors.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using enum GridStyleId;
using GridStyles::getGridStyleForId;

std::vector<GridStyleInfo> allThemes()
{
    using namespace WorldGridStylesUtil;
    // The order counts: the rule text test numbers its traces from 1 along this list.
    return {getGridStyleInfo_Option1(),
            getGridStyleInfo_Option2(),
            getGridStyleInfo_Option3(),
            getGridStyleInfo_Option4(),
            getGridStyleInfo_Option5(),
            getGridStyleInfo_Option6(),
            getGridStyleInfo_Option7(),
            getGridStyleInfo_Option8(),
            getGridStyleInfo_Option9(),
            getGridStyleInfo_Option10_StandardColors(),
            getGridStyleInfo_Option11_StandardColors(),
            getGridStyleInfo_Option12_StandardColors(),
            getGridStyleInfo_Option13_StandardColors()};
}

TEST(GridStyles, EveryStyleIsReadableAndStandsOutFromThePaper)
{
    for (const GridStyle& style : GridStyles::allGridStyles()) {
        EXPECT_GE(contrastRatio(style.textColor, style.backgroundColor), 4.5f) << style.name();
        EXPECT_GE(colorDistance(style.backgroundColor, palette::PAPER), 30) << style.name();
    }
    EXPECT_EQ(getGridStyleForId(TRIAD_1_COLOR1_1).name(), "TRIAD_1_COLOR1_1");
    EXPECT_EQ(getGridStyleForId(RED_BRIGHT).name(), "RED_BRIGHT");
}

TEST(GridStyles, StylesThatShareAGridDifferInLightnessAndInHue)
{
    for (const GridStyleInfo& theme : allThemes())
        for (const auto& set : {theme.getTwoColorGridStyle(), theme.getThreeColorGridStyle()})
            for (std::size_t i = 0; i < set.size(); ++i) {
                // The wrap pairs the last style with the first, so a set of three gives 0-1, 1-2
                // and 2-0.
                const GridStyle& next = set[(i + 1) % set.size()];
                SCOPED_TRACE(testing::Message() << set[i].name() << " and " << next.name());
                const LabColor a(set[i].backgroundColor), b(next.backgroundColor);
                EXPECT_GE(std::abs(a.lightness - b.lightness), 11);
                EXPECT_GE((a.tint - b.tint).length(), 24);
            }
}

TEST(GridStyles, EveryThemesRuleTextReadsOnItsGroundInTwoDistinctColours)
{
    // Anchors the contrast formula to a known value before the limits below rely on it.
    EXPECT_NEAR(contrastRatio(Color::hex(0x767676), palette::WHITE), 4.54, 0.01);
    int option = 0;
    for (const GridStyleInfo& theme : allThemes()) {
        SCOPED_TRACE(++option);
        const RuleTextColors colors = readableRuleTextColors(theme);
        // Each colour goes to hex and back first, so whatever that form loses counts against the
        // limit.
        for (const Color color : {colors.normal, colors.highlight})
            EXPECT_GE(contrastRatio(Util::hexToColor(Util::colorToHex(color)), theme.fadedRuleDisplayBackgroundColor),
                      4.5f);
        EXPECT_GE(colorDistance(colors.normal, colors.highlight), 20);
    }
}

using ColorBlindSymbols = GameTest;

TEST_F(ColorBlindSymbols, FollowTheirStylesPlaceInTheLatestSet)
{
    const GridStyle blue = getGridStyleForId(BLUE), red = getGridStyleForId(RED), green = getGridStyleForId(GREEN);
    GridStyleInfo theme;
    theme.oneColorStyles = {red};
    theme.twoColorStyles = {{green, blue}};
    theme.threeColorStyles = {{blue, red, green}};
    EXPECT_EQ(green.colorBlindSymbol(), "");

    // The place in the set picks the symbol: green is third of three here, then first of two. The
    // local copy taken beforehand shows both changes, so the symbol is not stored in the GridStyle
    // value.
    theme.getGridStylesToUse(3);
    EXPECT_EQ(green.colorBlindSymbol(), PrefabPaths::COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH);
    theme.getGridStylesToUse(2);
    EXPECT_EQ(green.colorBlindSymbol(), PrefabPaths::COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH);
    // Red is not in the set of two, so it keeps the square from its second place in the set of
    // three.
    EXPECT_EQ(red.colorBlindSymbol(), PrefabPaths::COLOR_BLIND_MODE_SQUARE_SYMBOL_PREFAB_PATH);

    for (int count : {0, 1, 4})
        EXPECT_THAT(theme.getGridStylesToUse(count), testing::ElementsAre(red));
}

TEST(GridStyleInfo, UnsetStylesComeFromTheFirstPairAndThenStay)
{
    GridStyleInfo theme;
    theme.twoColorStyles = {{getGridStyleForId(GREEN), getGridStyleForId(RED)}};
    theme.setPrimaryStyle(getGridStyleForId(VIOLET));
    EXPECT_EQ(theme.timerTextGridStyle().styleId, VIOLET);
    EXPECT_EQ(theme.startGameButtonMessageStyle().styleId, GREEN);
    EXPECT_EQ(theme.secondaryStyle().styleId, RED);

    // Secondary was read before the pair changed and stays red. The level-up style is first read
    // afterwards, so it takes the new pair's second style.
    theme.twoColorStyles = {{getGridStyleForId(BLUE), getGridStyleForId(YELLOW)}};
    EXPECT_EQ(theme.secondaryStyle().styleId, RED);
    EXPECT_EQ(theme.levelUpMessageStyle().styleId, YELLOW);
}

} // namespace
} // namespace bristlow
