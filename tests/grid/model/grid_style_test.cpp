#include "foundation/resources/prefab_paths.h"
#include "generation/worlds/world_grid_styles_util.h"
#include "kit/palette.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using enum GridStyleId;
using GridStyles::getGridStyleForId;

float linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float weigh(Color color, float red, float green, float blue)
{
    return red * linear(color.r) + green * linear(color.g) + blue * linear(color.b);
}

float luminance(Color color)
{
    return weigh(color, 0.2126f, 0.7152f, 0.0722f);
}

float contrast(Color a, Color b)
{
    const float ratio = (luminance(a) + 0.05f) / (luminance(b) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

/// CIELAB, where distances follow what the eye sees.
struct Lab {
    explicit Lab(Color color)
    {
        const float x = std::cbrt(weigh(color, 0.4339f, 0.3762f, 0.1899f));
        const float y = std::cbrt(luminance(color));
        const float z = std::cbrt(weigh(color, 0.0177f, 0.1095f, 0.8728f));
        lightness = 116 * y - 16;
        tint = {500 * (x - y), 200 * (y - z)};
    }

    float lightness;
    Vec2 tint;
};

float distance(Color first, Color second)
{
    const Lab a(first), b(second);
    return std::hypot(a.lightness - b.lightness, (a.tint - b.tint).length());
}

std::vector<GridStyleInfo> allThemes()
{
    using namespace WorldGridStylesUtil;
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
        EXPECT_GE(contrast(style.textColor, style.backgroundColor), 4.5f) << style.name();
        EXPECT_GE(distance(style.backgroundColor, palette::PAPER), 30) << style.name();
    }
    EXPECT_EQ(getGridStyleForId(TRIAD_1_COLOR1_1).name(), "TRIAD_1_COLOR1_1");
    EXPECT_EQ(getGridStyleForId(RED_BRIGHT).name(), "RED_BRIGHT");
}

TEST(GridStyles, StylesThatShareAGridDifferInLightnessAndInHue)
{
    for (const GridStyleInfo& theme : allThemes())
        for (const auto& set : {theme.getTwoColorGridStyle(), theme.getThreeColorGridStyle()})
            for (std::size_t i = 0; i < set.size(); ++i) {
                const GridStyle& next = set[(i + 1) % set.size()];
                SCOPED_TRACE(testing::Message() << set[i].name() << " and " << next.name());
                const Lab a(set[i].backgroundColor), b(next.backgroundColor);
                EXPECT_GE(std::abs(a.lightness - b.lightness), 11);
                EXPECT_GE((a.tint - b.tint).length(), 24);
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

    theme.getGridStylesToUse(3);
    EXPECT_EQ(green.colorBlindSymbol(), PrefabPaths::COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH);
    theme.getGridStylesToUse(2);
    EXPECT_EQ(green.colorBlindSymbol(), PrefabPaths::COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH);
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

    theme.twoColorStyles = {{getGridStyleForId(BLUE), getGridStyleForId(YELLOW)}};
    EXPECT_EQ(theme.secondaryStyle().styleId, RED);
    EXPECT_EQ(theme.levelUpMessageStyle().styleId, YELLOW);
}

} // namespace
} // namespace bristlow
