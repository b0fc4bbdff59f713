// Real scenes drawn twice, frame by frame: once redrawing only the damage into the kept picture, once whole.
#include "app/start_up.h"
#include "economy/api/powerup_type.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "foundation/settings/settings.h"
#include "kit/kit.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/sdl_display.h"
#include "screens/navigation/screen_change_handler.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"

namespace bristlow {
namespace {

/// Presents every frame both ways, and counts the frames whose pictures differ.
class TwinDisplay : public Display {
public:
    static constexpr float DENSITY = 0.5;

    /// Changes each frame as it comes, before it is drawn only where damaged.
    std::function<void(DrawList&)> tamper;
    int frames = 0;
    int differingFrames = 0;
    /// Of the first differing frame.
    std::string firstDifference;
    float damagedShare = 0;

    std::vector<InputEvent> takeEvents(float /*seconds*/) override { return {}; }
    float pixelsPerUnit() const override { return DENSITY; }

    void present(const DrawList& frame) override
    {
        const int width = whole(CANVAS_SIZE.x);
        const int height = whole(CANVAS_SIZE.y);
        if (tamper) {
            DrawList changed = frame;
            tamper(changed);
            damaged_.render(changed, width, height);
        } else {
            damaged_.render(frame, width, height);
        }
        whole_.forget();
        whole_.render(frame, width, height);
        ++frames;
        damagedShare += frame.damage.share();
        compare(damaged_.readPixels(), whole_.readPixels());
    }

    Bitmap capture(const DrawList& frame, float pixelsPerUnit) override
    {
        return context_->capture(frame, pixelsPerUnit);
    }

private:
    static int whole(float units) { return static_cast<int>(std::lround(units * DENSITY)); }

    // What moved by less than the rasteriser's step since it was last drawn is not drawn again; where texture
    // coordinates are still interpolated from the exact corners, that leaves one unit of a channel to differ.
    void compare(const Bitmap& damaged, const Bitmap& whole)
    {
        constexpr int MOST_DIFFERENCE = 1;
        if (damaged.pixels == whole.pixels)
            return;
        const auto [kept, made] = std::ranges::mismatch(damaged.pixels, whole.pixels, [](auto a, auto b) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
                    MOST_DIFFERENCE)
                    return false;
            return true;
        });
        if (kept == damaged.pixels.end() || differingFrames++ > 0)
            return;
        const auto at = kept - damaged.pixels.begin();
        firstDifference = fmt::format("frame {} at ({}, {} from the top): {:08X} where a whole repaint has {:08X}",
                                      frames, at % damaged.width, at / damaged.width, *kept, *made);
    }

    std::shared_ptr<Display> context_ = makeSdlDisplay(WindowKind::OFF_SCREEN);
    GlRenderer damaged_;
    GlRenderer whole_;
};

class DamageDrawing : public GameTest {
protected:
    DamageDrawing()
    {
        ports().display = display;
        restart();
    }

    void TearDown() override
    {
        EXPECT_GT(display->frames, 0);
        EXPECT_EQ(display->differingFrames, 0) << display->firstDifference;
        GameTest::TearDown();
    }

    std::shared_ptr<TwinDisplay> display = std::make_shared<TwinDisplay>();
    GameTable table{*this};
};

TEST_F(DamageDrawing, MatchesWholeRepaintsFromTheOpeningThroughAGameToItsEnd)
{
    instantiate(buildRootScene, sceneRoot());
    run(6);
    EXPECT_LT(display->damagedShare / static_cast<float>(display->frames), 0.5f) << "redrawn on average";

    ScreenChangeHandler::screenChangeHandler->onStatisticsButtonClick();
    run(1);
    pressBack();
    run(1);

    StatisticsManager::currentStatisticsManager->getShopStatistics().powerUpBoughtWithInGameCurrency(
        POWERUP_TYPE::TWO_HINT, 1);
    table.openGame();
    table.start();
    table.clearGrids(2);
    tap(nameOf(POWERUP_TYPE::TWO_HINT));
    run(0.5);
    for (const bool colorBlind : {true, false}) {
        Settings::setIsColorBlindMode(colorBlind);
        table.clearGrids(1);
    }
    ports().display->setAntiAliased(false);
    table.clearGrids(1);
    ports().display->setAntiAliased(true);

    table.swipe(*table.wrongAnswer());
    table.goHome();
}

TEST_F(DamageDrawing, NoticesAChangeLeftOutOfTheDamage)
{
    Panel& panel = kit::panel(sceneRoot(), {0.25, 0.25, 0.75, 0.75}, BLACK_COLOR);
    step(2);
    panel.setColor(WHITE_COLOR);
    display->tamper = [](DrawList& frame) { frame.damage = Damage::none(); };
    step();
    EXPECT_EQ(display->differingFrames, 1);
    display->differingFrames = 0;
}

} // namespace
} // namespace bristlow
