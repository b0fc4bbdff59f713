#include "engine/application.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/sdl_display.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using Rendering = SceneTest;

std::uint32_t rgbAt(const Bitmap& frame, Vec2 fractions)
{
    const auto column = static_cast<std::size_t>(fractions.x * static_cast<float>(frame.width));
    const auto row = static_cast<std::size_t>((1 - fractions.y) * static_cast<float>(frame.height));
    return frame.pixels[row * frame.width + column] & 0xFFFFFF;
}

TEST_F(Rendering, ClipsNestAndEndAndAFadedOutlineStaysHollow)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Node& upperHalf = sceneRoot().addChild("Upper half", {0, 0.5, 1, 1}).setClip(Clip::RECTANGLE);
    Node& disc = kit::disc(upperHalf, {0, -1, 1, 1}, WHITE_COLOR).node().setClip(Clip::GRAPHIC);
    kit::panel(disc, {-1, -1, 0.5, 2}, Color::hex(0xFF0000));
    Panel& outline = kit::panel(sceneRoot(), {0, 0, 1, 0.2}, Color::hex(0x00FF00));
    outline.setOutlineWidth(40);
    outline.setAlpha(0.6);

    const Bitmap frame = Application::captureFrame(0.5);
    EXPECT_EQ(frame.height, 640);
    EXPECT_EQ(rgbAt(frame, {0.4, 0.6}), 0xFF0000);
    EXPECT_EQ(rgbAt(frame, {0.6, 0.6}), 0xFFFFFF);
    EXPECT_EQ(rgbAt(frame, {0.05, 0.75}), 0) << "outside the disc";
    EXPECT_EQ(rgbAt(frame, {0.4, 0.4}), 0) << "outside the upper half";
    EXPECT_EQ(rgbAt(frame, {0.02, 0.1}), 0x009900);
    EXPECT_EQ(rgbAt(frame, {0.5, 0.1}), 0);
}

TEST_F(Rendering, SharingBatchesKeepsTheOrderOfWhatOverlaps)
{
    kit::label(sceneRoot(), {.text = "Hidden"});
    kit::backdrop(sceneRoot(), "Screen");
    for (const float left : {0.f, 0.5f}) {
        Node& tile = kit::panel(sceneRoot(), {left, 0, left + 0.5f, 1}, BLACK_COLOR).node();
        kit::icon(tile, {}, "circle", WHITE_COLOR);
        kit::panel(tile, {0, 0, 1, 0.5}, Color::hex(0xFF0000));
    }
    step();
    EXPECT_EQ(engine().lastFrame.drawCalls, 3);
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());

    const Bitmap frame = Application::captureFrame(0.25);
    for (const float x : {0.25f, 0.75f}) {
        EXPECT_EQ(rgbAt(frame, {x, 0.52}), 0xFFFFFF);
        EXPECT_EQ(rgbAt(frame, {x, 0.48}), 0xFF0000);
    }
}

TEST_F(Rendering, SmoothingGoesOnAndOffWhileRunningAndRedrawsAStillScene)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    kit::panel(sceneRoot(), {0.25, 0.25, 0.75, 0.75}, WHITE_COLOR).node().setRotation(30);
    step(2);
    ports().display->setAntiAliased(false);
    step();
    EXPECT_TRUE(engine().lastFrame.drawn);
    step();
    EXPECT_FALSE(engine().lastFrame.drawn);

    const auto window = makeSdlDisplay(WindowKind::OFF_SCREEN);
    GlRenderer renderer;
    Painter painter;
    const DrawList& list = painter.paint(sceneRoot(), 0.25);
    const auto shades = [&](bool antiAliased) {
        renderer.render(list, 180, 320, antiAliased);
        const Bitmap frame = renderer.readPixels();
        return std::set(frame.pixels.begin(), frame.pixels.end()).size();
    };
    for (const bool antiAliased : {true, false, true})
        EXPECT_EQ(shades(antiAliased) > 2, antiAliased);
}

} // namespace
} // namespace bristlow
