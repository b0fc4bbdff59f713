/*
 * Checks that only the newest scene's colour theme paints its graphics. Each scene registers a
 * white panel with its own controller, so a change of colour shows whether that controller acted,
 * while a shared static pointer tells which one is current.
 */
#include "generation/worlds/world_grid_styles_util.h"
#include "grid/model/grid_style_info.h"
#include "kit/kit.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using Theme = MainGameColorThemeController;

class ColorTheme : public SceneTest {
protected:
    /// A scene whose frame is one panel in the primary colour.
    Theme& buildScene(const std::string& name)
    {
        Node& scene = sceneRoot().addChild(name);
        Panel& frame = scene.add<Panel>(palette::WHITE);
        Theme& theme = scene.add<Theme>();
        theme.firstStylePrimaryColorGraphics = {frame};
        // One frame passes before the theme is used, and the scenes are built one after the other,
        // so the second takes over from the first.
        step();
        return theme;
    }

    const GridStyleInfo colors = WorldGridStylesUtil::getGridStyleInfo_Option10_StandardColors();
};

TEST_F(ColorTheme, ANewSceneTakesOverAndTheOldOneIsPaintedNoMore)
{
    Theme& old = buildScene("Old");
    Theme& fresh = buildScene("Fresh");
    EXPECT_EQ(Theme::currentColorThemeController.get(), &fresh);

    old.setColorThemeWithStyles(colors);
    old.setColorThemeWithStyles(colors, 1);
    run(1.5f);
    EXPECT_EQ(old.node().get<Panel>()->color(), palette::WHITE);

    old.DestroyStaticInstance();
    EXPECT_EQ(Theme::currentColorThemeController.get(), &fresh) << "a stale scene leaves the live one alone";
    fresh.setColorThemeWithStyles(colors);
    EXPECT_EQ(fresh.node().get<Panel>()->color(), colors.primaryStyle().backgroundColor);

    fresh.DestroyStaticInstance();
    EXPECT_FALSE(Theme::currentColorThemeController);
    // The panel already has the theme's colour, so it is turned white again; otherwise a second
    // painting could not be told from none.
    fresh.node().get<Panel>()->setColor(palette::WHITE);
    fresh.setColorThemeWithStyles(colors);
    EXPECT_EQ(fresh.node().get<Panel>()->color(), palette::WHITE);
}

} // namespace
} // namespace bristlow
