#include "engine/application.h"
#include "engine/draw/painter.h"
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

// The stencil takes a smoothed shape at its true edge, however faint the shape: what the clip holds reaches neither
// into the shape's fringe nor stops short of it.
TEST_F(Rendering, AClipOfASmoothedShapeEndsAtItsTrueEdge)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Node& disc = kit::disc(sceneRoot(), {0.5, 0.5, 0.5, 0.5}, BLACK_COLOR.withAlpha(0.4f)).node();
    disc.setSizeDelta({360.6, 360.6}).setClip(Clip::GRAPHIC);
    kit::panel(disc, {}, WHITE_COLOR);

    // The disc's edges cross the middle row at 179.7 and 540.3 pixels.
    const Bitmap frame = Application::captureFrame(1);
    const auto at = [&](int column) { return frame.pixels[640 * frame.width + column] & 0xFFFFFF; };
    EXPECT_EQ(at(179), 0);
    EXPECT_EQ(at(180), 0xFFFFFF);
    EXPECT_EQ(at(539), 0xFFFFFF);
    EXPECT_EQ(at(540), 0);
}

TEST_F(Rendering, SharingBatchesKeepsTheOrderOfWhatOverlaps)
{
    kit::label(sceneRoot(), {.text = "Hidden"});
    kit::backdrop(sceneRoot(), "Screen");
    // Apart by more than their fringes, which overlap where two shapes meet.
    for (const float left : {0.f, 0.51f}) {
        Node& tile = kit::panel(sceneRoot(), {left, 0, left + 0.49f, 1}, BLACK_COLOR).node();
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

// Pictures that share a batch are each drawn from their own texture: every one shows as it does by itself.
TEST_F(Rendering, PicturesSharingABatchEachShowTheirOwn)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    std::vector<Node*> pictures{&kit::image(sceneRoot(), {0, 0, 0.25, 1}, "play").node(),
                                &kit::image(sceneRoot(), {0.25, 0, 0.5, 1}, "diamond").node(),
                                &kit::image(sceneRoot(), {0.5, 0, 0.75, 1}, "icon").node(),
                                &kit::label(sceneRoot(), {.anchors = {0.75, 0, 1, 1}, .text = "Q"}).node()};
    step();
    ASSERT_EQ(engine().lastFrame.drawCalls, 2) << "the pictures are meant to share one batch";
    const Bitmap together = Application::captureFrame(0.25);

    const auto column = [&](const Bitmap& frame, std::size_t quarter) {
        std::vector<std::uint32_t> pixels;
        const std::size_t width = frame.width / pictures.size();
        for (std::size_t row = 0; row < static_cast<std::size_t>(frame.height); ++row) {
            const auto start = frame.pixels.begin() + static_cast<std::ptrdiff_t>(row * frame.width + quarter * width);
            pixels.insert(pixels.end(), start, start + static_cast<std::ptrdiff_t>(width));
        }
        return pixels;
    };
    for (std::size_t shown = 0; shown < pictures.size(); ++shown) {
        for (std::size_t each = 0; each < pictures.size(); ++each)
            pictures[each]->setActive(each == shown);
        step();
        const Bitmap alone = Application::captureFrame(0.25);
        const std::vector<std::uint32_t> own = column(alone, shown);
        EXPECT_EQ(column(together, shown), own) << "picture " << shown;
        EXPECT_NE(std::set(own.begin(), own.end()).size(), 1u) << "nothing was drawn of picture " << shown;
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
    const auto shades = [&](bool smooth) {
        renderer.render(painter.paint(sceneRoot(), 0.25, smooth), 180, 320);
        const Bitmap frame = renderer.readPixels();
        return std::set(frame.pixels.begin(), frame.pixels.end()).size();
    };
    for (const bool smooth : {true, false, true})
        EXPECT_EQ(shades(smooth) > 2, smooth);
}

TEST_F(Rendering, ScreensSlidingPastEachOtherHideWhatIsBeneathOnlyTogether)
{
    kit::label(sceneRoot(), {.text = "Beneath"});
    Node& leaving = kit::backdrop(sceneRoot(), "Leaving", BLACK_COLOR).node();
    Node& coming = kit::backdrop(sceneRoot(), "Coming", WHITE_COLOR).node();
    const auto slide = [&](float shift, float gap) {
        leaving.setPosition({-shift, 0});
        coming.setPosition({CANVAS_SIZE.x - shift + gap, 0});
        step();
    };
    for (const float shift : {20.f, 360.f, 700.f}) {
        slide(shift, 0);
        EXPECT_EQ(engine().lastFrame.drawCalls, 1) << shift;
        EXPECT_THAT(visibleTexts(), testing::IsEmpty()) << shift;
        const Bitmap frame = Application::captureFrame(0.25);
        const float edge = 1 - shift / CANVAS_SIZE.x;
        EXPECT_EQ(rgbAt(frame, {edge - 0.01f, 0.5}), 0) << shift;
        EXPECT_EQ(rgbAt(frame, {edge + 0.01f, 0.5}), 0xFFFFFF) << shift;
    }

    slide(360, 40);
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("Beneath"));
    // A screen that is still fading in hides nothing.
    slide(360, 0);
    coming.setOpacity(0.99f);
    step();
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("Beneath"));
}

// A frame drawn whole is not cleared beneath a ground painted opaque first, only around it: what that ground leaves
// uncovered, its fringe included, shows nothing of the frame before, whatever that was.
TEST_F(Rendering, AFrameDrawnWholeOverItsGroundShowsNothingOfTheOneBefore)
{
    Node& black = kit::panel(sceneRoot(), {}, BLACK_COLOR).node();
    Node& white = kit::panel(sceneRoot(), {}, WHITE_COLOR).node();
    Node& ground = kit::panel(sceneRoot(), {0.25, 0.25, 0.75, 0.75}, Color::hex(0x3C8C8A)).node();
    ground.setSizeDelta({0.6f, 0.6f});
    const auto drawnAfter = [&](Node& before) {
        for (Node* each : {&black, &white, &ground})
            each->setActive(each == &before);
        Application::captureFrame(1);
        before.setActive(false);
        ground.setActive(true);
        return Application::captureFrame(1).pixels;
    };
    const auto afterBlack = drawnAfter(black);
    const auto afterWhite = drawnAfter(white);
    EXPECT_TRUE(afterBlack == afterWhite);
    const Bitmap frame = Application::captureFrame(1);
    EXPECT_EQ(rgbAt(frame, {0.5, 0.5}), 0x3C8C8A);
    EXPECT_EQ(rgbAt(frame, {0.1, 0.5}), 0xF8F2E4);
}

// Rows of a list, each with a gauge clipped to a disc: the rows share their batches and their clips share steps,
// until one's content reaches into another's disc.
TEST_F(Rendering, NeighbouringClipsShareTheirStepsUntilOneReachesIntoAnother)
{
    constexpr int ROWS = 3;
    std::vector<Node*> gauges;
    for (int row = 0; row < ROWS; ++row) {
        const float bottom = 0.1f + 0.2f * static_cast<float>(row);
        Node& card = kit::panel(sceneRoot(), {0.1, bottom, 0.9, bottom + 0.15f}, BLACK_COLOR).node();
        kit::label(card, {.anchors = {0, 0, 0.4, 1}, .text = fmt::format("Row {}", row), .color = WHITE_COLOR});
        Node& gauge = kit::disc(card, {0.5, 0.1, 0.9, 0.9}, WHITE_COLOR).node().setClip(Clip::GRAPHIC);
        kit::panel(gauge, {-1, 0, 0.5, 1}, Color::hex(0xFF0000));
        gauges.push_back(&gauge);
    }
    // Clips that hold nothing draw nothing.
    kit::disc(sceneRoot(), {0, 0, 0.05, 0.05}, WHITE_COLOR).node().setClip(Clip::GRAPHIC).addChild("Empty");
    step();
    // The cards and the discs, the labels, one push, the gauges, one pop.
    EXPECT_EQ(engine().lastFrame.drawCalls, 5);

    // The last gauge now stretches over the whole column of discs.
    kit::panel(*gauges.back(), {0, -5, 0.5, 5}, Color::hex(0x00FF00));
    step();
    EXPECT_EQ(engine().lastFrame.drawCalls, 8);
    const Bitmap frame = Application::captureFrame(0.25);
    for (int row = 0; row < ROWS; ++row) {
        const Rect disc = gauges[static_cast<std::size_t>(row)]->screenRect();
        const auto at = [&](float x) {
            const Vec2 point = disc.at({x, 0.5f});
            return rgbAt(frame, {point.x / CANVAS_SIZE.x, point.y / CANVAS_SIZE.y});
        };
        EXPECT_EQ(at(0.3f), row == ROWS - 1 ? 0x00FF00 : 0xFF0000) << row;
        EXPECT_EQ(at(0.8f), 0xFFFFFF) << row;
        EXPECT_EQ(at(-0.1f), 0) << row;
    }
    EXPECT_EQ(rgbAt(frame, {0.7, 0.05}), 0xF8F2E4) << "between the rows";
}

// A mesh that stays put is copied from the last frame: each kind of change must still reach the list.
TEST_F(Rendering, KeptMeshesFollowEveryChangeOfTheirGraphic)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Panel& panel = kit::panel(sceneRoot(), {0, 0, 0.5, 0.5}, Color::hex(0xFF0000));
    Painter painter;
    const auto last = [&] {
        const DrawList& list = painter.paint(sceneRoot(), 1);
        // Of the panel, painted last: its last solid corner, before the clear ones on the rim of a smoothed shape.
        const DrawList::Piece& piece = list.pieces.back();
        std::uint32_t lastCorner = 0;
        for (const std::uint32_t index : std::span(list.indices).subspan(piece.firstIndex, piece.indexCount))
            if (list.vertices[index].color[3] > 0)
                lastCorner = std::max(lastCorner, index);
        const DrawList::Vertex& corner = list.vertices[lastCorner];
        return std::tuple{piece.indexCount, corner.position, corner.color};
    };
    const auto [count, corner, red] = last();
    EXPECT_EQ(last(), std::tuple(count, corner, red));

    const Vec2 moved = corner + Vec2{100, 0};
    panel.node().setPosition({100, 0});
    EXPECT_EQ(std::get<1>(last()), moved);
    panel.setColor(Color::hex(0x0000FF));
    EXPECT_EQ(std::get<2>(last()), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    panel.node().setOpacity(0.5f);
    EXPECT_EQ(std::get<2>(last()), (std::array<std::uint8_t, 4>{0, 0, 128, 128}));
    panel.node().setSizeDelta({-100, 0});
    EXPECT_NE(std::get<1>(last()), moved);
}

// Once uploaded, pictures and text hold no pixels of their own; a renderer that never had them, as after a lost
// context, makes them again from their sources and draws the same.
TEST_F(Rendering, PicturesLetGoOfTheirPixelsOnceUploadedAndAreRemadeAlike)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    const std::vector<Graphic*> pictures{&kit::image(sceneRoot(), {0, 0.5, 1, 1}, "play"),
                                         &kit::label(sceneRoot(), {.text = "Again"})};
    const Bitmap first = Application::captureFrame(0.25);
    for (Graphic* picture : pictures) {
        const Bitmap& texture = *picture->mesh().texture;
        EXPECT_GT(texture.area(), 0u);
        EXPECT_TRUE(texture.pixels.empty());
    }

    GlRenderer fresh;
    Painter painter;
    fresh.render(painter.paint(sceneRoot(), 0.25, ports().display->isAntiAliased()), first.width, first.height);
    EXPECT_EQ(fresh.readPixels().pixels, first.pixels);
    EXPECT_NE(std::set(first.pixels.begin(), first.pixels.end()).size(), 1u) << "nothing was drawn";
}

// A title that changes every frame leaves its earlier pictures in the driver only up to an allowance, and one shown
// again once it has gone is made again from its source alike.
TEST_F(Rendering, PicturesShownForAFrameEachDoNotPileUpInTheDriver)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Label& title = kit::label(sceneRoot(), {.text = "0", .size = 200, .color = WHITE_COLOR});
    const auto window = makeSdlDisplay(WindowKind::OFF_SCREEN);
    GlRenderer renderer;
    Painter painter;
    const auto frame = [&] {
        step();
        renderer.render(painter.paint(sceneRoot(), 1, ports().display->isAntiAliased()), 720, 1280);
        return renderer.readPixels();
    };
    const Bitmap first = frame();
    std::size_t shown = 0;
    std::size_t mostKept = 0;
    for (int each = 1; each <= 30; ++each) {
        title.setText(std::to_string(each * 1'111'111));
        frame();
        shown += title.mesh().texture->area() * sizeof(std::uint32_t);
        mostKept = std::max(mostKept, renderer.textureBytes());
    }
    EXPECT_LT(mostKept, shown / 3);

    title.setText("0");
    EXPECT_EQ(frame().pixels, first.pixels);
}

// Tinted for a developer, what is shown is the picture with only the last frame's tints over it, and what the frame
// before tinted is shown again without them; the picture itself is never tinted. In red where a frame drew; apart, in
// blue where it drew live pieces and in green where what stands still changed.
TEST_F(Rendering, ShownDamageTintsOnlyTheLastFrameAndLeavesThePictureAlone)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Node& mover = kit::panel(sceneRoot(), {0.1, 0.1, 0.2, 0.2}, Color::hex(0x3C8C8A)).node();
    const auto window = makeSdlDisplay(WindowKind::OFF_SCREEN);
    const Vec2 far{600, 1200};
    for (const DamageTint tint : {DamageTint::DRAWN, DamageTint::LIVE_AND_STILL}) {
        mover.setPosition({});
        GlRenderer renderer;
        renderer.showDamage(tint);
        Painter painter;
        const auto shownAt = [&](Vec2 point) {
            std::uint32_t pixel = 0;
            renderer.readPixels({static_cast<int>(point.x), static_cast<int>(point.y), 1, 1}, {&pixel, 1});
            return pixel & 0xFFFFFF;
        };
        const auto paint = [&] { renderer.render(painter.paint(sceneRoot(), 1), 720, 1280); };
        paint();
        EXPECT_EQ(shownAt(far), tint == DamageTint::DRAWN ? 0xFF0000 : 0x00FF00) << "all of a first frame";
        // Each step leaves where it was two steps before, which the step before drew, and tinted.
        std::vector<Vec2> places{mover.screenRect().center()};
        for (int frame = 0; frame < 5; ++frame) {
            mover.setPosition(mover.position() + Vec2{100, 0});
            paint();
            places.push_back(mover.screenRect().center());
            EXPECT_EQ(shownAt(far), 0u) << frame;
            if (places.size() < 3)
                continue;
            const Vec2 left = places[places.size() - 3];
            EXPECT_EQ(shownAt(left), 0u) << frame;
            EXPECT_TRUE(std::ranges::any_of(renderer.drawn(), [&](const Area& area) {
                return area.contains({static_cast<int>(left.x), static_cast<int>(left.y), 1, 1});
            })) << "shown again, without its tint";
        }
        const Vec2 middle = mover.screenRect().center();
        EXPECT_EQ(rgbAt(renderer.readPixels(), {middle.x / CANVAS_SIZE.x, middle.y / CANVAS_SIZE.y}), 0x3C8C8A);
        // Live by now, and over what stands still, which has not changed.
        EXPECT_EQ(shownAt(middle), tint == DamageTint::DRAWN ? 0xFF8C8A : 0x3C8CFF);
    }
}

} // namespace
} // namespace bristlow
