// Real scenes drawn twice, frame by frame: once redrawing only the damage into the kept picture, or presenting only it
// in the game's window, and once whole from nothing kept: neither the painter's meshes nor the renderer's vertices.
#include "app/start_up.h"
#include "economy/api/powerup_type.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "foundation/settings/settings.h"
#include "kit/kit.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/partial_presenter.h"
#include "platform/display/rasteriser_threads.h"
#include "platform/display/sdl_display.h"
#include "screens/navigation/screen_change_handler.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "support/window_reading.h"
#include "workbench/play/game_table.h"
#include "workbench/scene_catalogue.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace bristlow {
namespace {

/// Presents every frame in the way under test and as a whole repaint, and counts the frames whose pictures differ.
class TwinDisplay : public Display {
public:
    /// Changes each frame as it comes, before it is presented in the way under test.
    std::function<void(DrawList&)> tamper;
    /// Whether what is shown is held to the whole repaint.
    bool comparing = true;
    int frames = 0;
    int differingFrames = 0;
    /// Of the first differing frame.
    std::string firstDifference;
    float damagedShare = 0;

    explicit TwinDisplay(std::shared_ptr<Display> context) : context_(std::move(context)) {}

    void present(const DrawList& frame) override
    {
        if (tamper) {
            DrawList changed = frame;
            tamper(changed);
            show(changed);
        } else {
            show(frame);
        }
        ++frames;
        damagedShare += frame.damage.share();
        if (!comparing)
            return;
        // From a painter of its own, which has kept nothing, into a renderer that keeps nothing.
        Painter fresh;
        whole_.forget();
        whole_.render(fresh.paint(sceneRoot(), pixelsPerUnit(), isAntiAliased()), pixelsOf(CANVAS_SIZE.x),
                      pixelsOf(CANVAS_SIZE.y));
        compare(shown(), asShown(whole_.readPixels()), frame.layers.empty() ? MOST_DIFFERENCE : MOST_DIFFERENCE_MOVED);
    }

    Bitmap capture(const DrawList& frame, float pixelsPerUnit) override
    {
        return context_->capture(frame, pixelsPerUnit);
    }

protected:
    virtual void show(const DrawList& frame) = 0;
    virtual Bitmap shown() = 0;
    /// A whole repaint of the canvas as it would be seen where `shown` reads.
    virtual Bitmap asShown(Bitmap canvas) const { return canvas; }

    int pixelsOf(float units) const { return static_cast<int>(std::lround(units * pixelsPerUnit())); }

    std::shared_ptr<Display> context_;

private:
    // What moved by less than the rasteriser's step since it was last drawn is not drawn again; where texture
    // coordinates are still interpolated from the exact corners, that leaves one unit of a channel to differ.
    static constexpr int MOST_DIFFERENCE = 1;
    // A sliding screen's picture is drawn where it rests and moved by whole pixels: the driver interpolates what lies
    // between its corners from where it places them, a little otherwise there than where the screen is, which leaves
    // two units.
    static constexpr int MOST_DIFFERENCE_MOVED = 2;

    void compare(const Bitmap& damaged, const Bitmap& whole, int mostDifference)
    {
        if (damaged.pixels == whole.pixels)
            return;
        if (damaged.width != whole.width || damaged.height != whole.height) {
            if (differingFrames++ == 0)
                firstDifference = fmt::format("frame {} shown at {} x {} where a whole repaint is {} x {}", frames,
                                              damaged.width, damaged.height, whole.width, whole.height);
            return;
        }
        const auto [kept, made] = std::ranges::mismatch(damaged.pixels, whole.pixels, [mostDifference](auto a, auto b) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
                    mostDifference)
                    return false;
            return true;
        });
        if (kept == damaged.pixels.end() || differingFrames++ > 0)
            return;
        const auto at = kept - damaged.pixels.begin();
        firstDifference = fmt::format("frame {} at ({}, {} from the top): {:08X} where a whole repaint has {:08X}",
                                      frames, at % damaged.width, at / damaged.width, *kept, *made);
    }

    GlRenderer whole_;
};

/// Redraws only the damage into the picture it keeps, off screen.
class KeptPicture : public TwinDisplay {
public:
    static bool isPossible() { return true; }

    explicit KeptPicture(float density = 0.5) : TwinDisplay(makeSdlDisplay(WindowKind::OFF_SCREEN)), density_(density)
    {
    }

    std::vector<InputEvent> takeEvents(float /*seconds*/) override { return {}; }
    float pixelsPerUnit() const override { return density_; }

private:
    void show(const DrawList& frame) override
    {
        damaged_.render(frame, pixelsOf(CANVAS_SIZE.x), pixelsOf(CANVAS_SIZE.y));
    }
    Bitmap shown() override { return damaged_.readPixels(); }

    float density_;
    GlRenderer damaged_;
};

/// Small enough that every scene stays quick, large enough that a graphic's fringe still covers whole pixels.
struct SmallKeptPicture : KeptPicture {
    SmallKeptPicture() : KeptPicture(0.25f) {}
};

/// The game's own window, which presents only the damage; what it shows is read back from the screen.
class RealWindow : public TwinDisplay {
public:
    static bool isPossible() { return std::getenv("DISPLAY") != nullptr; }

    RealWindow() : TwinDisplay(makeSdlDisplay(WindowKind::ON_SCREEN)) {}

    /// Only what asks for a redraw: the test plays the game itself, and must not lose the focus to the window system.
    std::vector<InputEvent> takeEvents(float /*seconds*/) override
    {
        std::vector<InputEvent> events = context_->takeEvents(0);
        std::erase_if(events, [](const InputEvent& event) {
            const auto* window = std::get_if<WindowEvent>(&event);
            return !window || *window != WindowEvent::NEEDS_REDRAW;
        });
        return events;
    }
    float pixelsPerUnit() const override { return context_->pixelsPerUnit(); }
    void toggleFullscreen() override { context_->toggleFullscreen(); }

private:
    void show(const DrawList& frame) override
    {
        context_->setAntiAliased(isAntiAliased());
        context_->present(frame);
    }
    Bitmap shown() override { return readWindow(*context_).value(); }
};

/// The game's window read whole: beside the canvas it shows its own ground, as a whole present leaves it.
class WholeWindow : public RealWindow {
private:
    Bitmap shown() override { return readWholeWindow().value(); }
    Bitmap asShown(Bitmap canvas) const override
    {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
        constexpr std::uint32_t OPAQUE = 0xFF000000;
        Bitmap window{width, height,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, OPAQUE | WINDOW_GROUND_RGB)};
        // Placed as the window places it: from the lower-left corner, on whole pixels.
        const float scale = pixelsPerUnit();
        const int left = static_cast<int>((static_cast<float>(width) - CANVAS_SIZE.x * scale) / 2);
        const int bottom = static_cast<int>((static_cast<float>(height) - CANVAS_SIZE.y * scale) / 2);
        const int top = height - bottom - canvas.height;
        for (int row = 0; row < canvas.height; ++row)
            std::ranges::copy_n(canvas.pixels.begin() + static_cast<std::ptrdiff_t>(row) * canvas.width, canvas.width,
                                window.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * width + left);
        return window;
    }
};

template <class Twin>
class TwinDrawing : public GameTest {
protected:
    TwinDrawing()
    {
        if (!display)
            return;
        ports().display = display;
        restart();
    }

    void SetUp() override
    {
        if (!display)
            GTEST_SKIP() << "no screen to read back";
    }

    void TearDown() override
    {
        if (display) {
            EXPECT_GT(display->frames, 0);
            EXPECT_EQ(display->differingFrames, 0) << display->firstDifference;
        }
        GameTest::TearDown();
    }

    void playFromTheOpeningThroughAGameToItsEnd();
    void expectAChangeLeftOutNoticed();
    void followWhatStandsStillAroundAMover();
    void followWhatIsLiveOnlyInPart();
    void expectAStaleStillPictureNoticed();
    void followAScreenSlidingInOverOneThatStays();
    void followTwoScreensSlidingPastEachOther();
    void followScreensThatStartToSlide();
    void followAScreenStartingToSlideAwayAsAnotherSlidesIn();
    void followAScreenComingToRest();

    /// A disc that changes colour every frame, over one panel and under another.
    struct Mover {
        Panel& beneath;
        Panel& disc;
        Panel& over;
        int frames = 0;

        explicit Mover(Node& root)
            : beneath(kit::panel(root, {0.2, 0.2, 0.6, 0.6}, Color::hex(0x4F6D8F))),
              disc(kit::disc(root, {0.3, 0.3, 0.5, 0.5}, WHITE_COLOR)),
              over(kit::panel(root, {0.4, 0.4, 0.7, 0.7}, Color::hex(0xC4504C)))
        {
        }
        void pulse(TwinDrawing& test, int count)
        {
            for (int frame = 0; frame < count; ++frame) {
                disc.setColor(++frames % 2 ? Color::hex(0xF2C14E) : WHITE_COLOR);
                test.step();
            }
        }
    };

    std::shared_ptr<Twin> display = Twin::isPossible() ? std::make_shared<Twin>() : nullptr;
    GameTable table{*this};
};

using DamageDrawing = TwinDrawing<KeptPicture>;

template <class Twin>
void TwinDrawing<Twin>::playFromTheOpeningThroughAGameToItsEnd()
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

/// A frame whose damage leaves out what changed must differ from its whole repaint.
template <class Twin>
void TwinDrawing<Twin>::expectAChangeLeftOutNoticed()
{
    Panel& panel = kit::panel(sceneRoot(), {0.25, 0.25, 0.75, 0.75}, BLACK_COLOR);
    step(2);
    panel.setColor(WHITE_COLOR);
    display->tamper = [](DrawList& frame) { frame.damage = Damage::none(); };
    step();
    EXPECT_EQ(display->differingFrames, 1);
    display->differingFrames = 0;
}

// What stands still is drawn once into a picture of its own and copied beneath what is live: it must follow what
// changes beneath a mover and over it, and what becomes live or stands still again.
template <class Twin>
void TwinDrawing<Twin>::followWhatStandsStillAroundAMover()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover mover(sceneRoot());
    mover.pulse(*this, 5);
    mover.beneath.setColor(Color::hex(0x3C8C8A));
    mover.pulse(*this, 2);
    mover.over.node().setPosition(mover.over.node().position() + Vec2{40, -30});
    mover.pulse(*this, 5);
    // It stops: it and what lies over it stand still again.
    mover.over.setColor(Color::hex(0x2C3746));
    step(3);
    mover.beneath.setColor(Color::hex(0xCBE1D9));
    step(2);
    // That change was drawn with nothing live, so the picture of what stands still fell behind there: it must catch up
    // beneath the mover once that starts again.
    mover.pulse(*this, 5);
}

// A band sliding behind a large disc makes it live only where the two meet; a pulse on the disc elsewhere, what lies
// over each of them, and what stands still over the rest of the disc must all be drawn as a whole repaint would, as
// the band moves on, leaves the disc and comes back.
template <class Twin>
void TwinDrawing<Twin>::followWhatIsLiveOnlyInPart()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& band = kit::panel(sceneRoot(), {0, 0.1, 0.6, 0.16}, Color::hex(0xC4504C)).node();
    kit::disc(sceneRoot(), {0.2, 0.05, 0.8, 0.7}, Color::hex(0x4F6D8F));
    kit::panel(sceneRoot(), {0.3, 0.12, 0.4, 0.2}, Color::hex(0xF2C14E));
    Panel& pulse = kit::disc(sceneRoot(), {0.55, 0.4, 0.7, 0.55}, WHITE_COLOR);
    kit::panel(sceneRoot(), {0.6, 0.45, 0.75, 0.5}, Color::hex(0x2C3746));
    Panel& farOver = kit::panel(sceneRoot(), {0.25, 0.5, 0.4, 0.65}, Color::hex(0x3C8C8A));
    const auto slide = [&](Vec2 by, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            band.setPosition(band.position() + by);
            pulse.setColor(frame % 2 ? WHITE_COLOR : Color::hex(0xF2C14E));
            step();
        }
    };
    slide({7, 0}, 12);
    farOver.setColor(Color::hex(0xCBE1D9));
    slide({0, 9}, 12);
    slide({0, -40}, 8);
    slide({0, 30}, 8);
}

/// A frame whose picture of what stands still is not redrawn where that changed must differ from its whole repaint.
template <class Twin>
void TwinDrawing<Twin>::expectAStaleStillPictureNoticed()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover mover(sceneRoot());
    mover.pulse(*this, 5);
    mover.beneath.setColor(Color::hex(0x3C8C8A));
    display->tamper = [](DrawList& frame) { frame.stillDamage = Damage::none(); };
    mover.pulse(*this, 1);
    EXPECT_EQ(display->differingFrames, 1);
    display->differingFrames = 0;
}

TEST_F(DamageDrawing, MatchesWholeRepaintsFromTheOpeningThroughAGameToItsEnd)
{
    playFromTheOpeningThroughAGameToItsEnd();
}

TEST_F(DamageDrawing, NoticesAChangeLeftOutOfTheDamage)
{
    expectAChangeLeftOutNoticed();
}

TEST_F(DamageDrawing, FollowsWhatStandsStillAroundAMover)
{
    followWhatStandsStillAroundAMover();
}

TEST_F(DamageDrawing, FollowsWhatIsLiveOnlyInPart)
{
    followWhatIsLiveOnlyInPart();
}

TEST_F(DamageDrawing, NoticesAStalePictureOfWhatStandsStill)
{
    expectAStaleStillPictureNoticed();
}

/// Every scene the workbench knows: each moves in its own way, and a damage that misses one kind of change shows in
/// some scene long before a scripted game would reach it. Reaching a scene is drawn by its damage alone, which is
/// cheap; a place left stale on the way stays so in the kept picture, and the frames after are held to whole repaints.
class EveryScene : public TwinDrawing<SmallKeptPicture>, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, MatchesWholeRepaints)
{
    constexpr float COMPARED_SECONDS = 0.5;
    display->comparing = false;
    sceneCatalogue().at(GetParam())(*this);
    display->comparing = true;
    run(COMPARED_SECONDS);
}

std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    for (const auto& [name, setUp] : sceneCatalogue())
        names.push_back(name);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& scene)
{
    std::string name = scene.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Workbench, EveryScene, testing::ValuesIn(sceneNames()), testName);

// The painter keeps a clip's shape while it stays the same, and what it made of it: a clip that grows must not go on
// cutting at its old edge.
TEST_F(DamageDrawing, FollowsClipsThatChangeTheirShape)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Node& window = kit::panel(sceneRoot(), {0.2, 0.2, 0.5, 0.5}, WHITE_COLOR).node().setClip(Clip::RECTANGLE);
    kit::panel(window, {-1, -1, 2, 2}, Color::hex(0xC4504C));
    Node& disc = kit::disc(sceneRoot(), {0.6, 0.6, 0.8, 0.8}, WHITE_COLOR).node().setClip(Clip::GRAPHIC);
    kit::panel(disc, {-1, -1, 0.5, 2}, Color::hex(0x3C8C8A));
    step(2);
    for (const float grown : {30.f, 60.f, 90.f}) {
        window.setSizeDelta({grown, 0});
        disc.setSizeDelta({grown, grown});
        step();
    }
}

// What a clip holds may reach far beyond it: a change out there, which the clip itself misses, must still be drawn
// without it.
TEST_F(DamageDrawing, KeepsWhatAClipHoldsOutOfAChangeThatTheClipMisses)
{
    kit::panel(sceneRoot(), {}, BLACK_COLOR);
    Node& window = kit::panel(sceneRoot(), {0.2, 0.2, 0.4, 0.4}, WHITE_COLOR).node().setClip(Clip::RECTANGLE);
    kit::panel(window, {-2, -2, 4, 4}, Color::hex(0xC4504C));
    Panel& beyond = kit::panel(sceneRoot(), {0.7, 0.7, 0.8, 0.8}, Color::hex(0x3C8C8A));
    step(2);
    for (const std::uint32_t rgb : {0x4F6D8F, 0xEFE3C8, 0x2C3746}) {
        beyond.setColor(Color::hex(rgb));
        step();
    }
}

// A screen sliding in over one that stays is drawn over a copy of what stays, but for where its own opaque ground will
// cover that: its edges fall on fractions of a pixel, and the pixels they cross must still be copied.
TEST_F(DamageDrawing, FollowsAScreenSlidingOverOneThatStays)
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    kit::disc(sceneRoot(), {0.1, 0.4, 0.5, 0.6}, Color::hex(0x4F6D8F));
    Node& screen = kit::panel(sceneRoot(), {}, Color::hex(0xEFE3C8)).node();
    kit::disc(screen, {0.3, 0.3, 0.7, 0.7}, Color::hex(0xC4504C));
    screen.setPosition(screen.position() + Vec2{CANVAS_SIZE.x, 0});
    step(2);
    constexpr int FRAMES = 12;
    for (int frame = 0; frame < FRAMES; ++frame) {
        screen.setPosition(screen.position() - Vec2{CANVAS_SIZE.x / (FRAMES - 0.63f), 0});
        step();
    }
}

/// A screen of its own colour with a disc on it, resting on stage, as navigation slides one.
Node& slidingScreen(Color ground, Color disc)
{
    Node& screen = kit::panel(sceneRoot(), {}, ground).node();
    kit::disc(screen, {0.3, 0.3, 0.7, 0.7}, disc);
    kit::panel(screen, {0.1, 0.85, 0.9, 0.95}, Color::hex(0x2C3746));
    screen.setSlideHome(Anchors{});
    return screen;
}

/// Slides it so far across, as a share of the canvas, on an uneven path of fractional pixels.
template <class Twin>
void slideBy(Node& screen, Vec2 share, int frames, TwinDrawing<Twin>& test)
{
    const Anchors from = screen.anchors();
    for (int frame = 1; frame <= frames; ++frame) {
        const float done = std::sqrt(static_cast<float>(frame) / static_cast<float>(frames));
        screen.setAnchors(from.shifted(share * done));
        test.step();
    }
}

// A sliding screen is drawn once into a picture of its own and moved by whole pixels over a kept picture of what stays
// beneath, which goes on pulsing, also where the screen covers it before it turns back: every frame must be what
// painting it all there gives.
template <class Twin>
void TwinDrawing<Twin>::followAScreenSlidingInOverOneThatStays()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover mover(sceneRoot());
    Node& screen = slidingScreen(Color::hex(0xEFE3C8), Color::hex(0xC4504C));
    screen.setAnchors(Anchors{}.shifted({1, 0}));
    step(2);
    for (const float share : {-0.3f, -0.3f, -0.3f, 0.3f, 0.3f}) {
        mover.pulse(*this, 1);
        slideBy(screen, {share, share > 0 ? 0.01f : -0.01f}, 4, *this);
    }
}

// Sliding back, both screens move, one leaving as the other returns over what stays: the disc inside the returning one
// pulses, and what lies beneath the two keeps changing.
template <class Twin>
void TwinDrawing<Twin>::followTwoScreensSlidingPastEachOther()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover beneath(sceneRoot());
    Node& returning = slidingScreen(Color::hex(0xCBE1D9), Color::hex(0x4F6D8F));
    Panel& pulse = kit::disc(returning, {0.6, 0.1, 0.8, 0.2}, WHITE_COLOR);
    Node& leaving = slidingScreen(Color::hex(0xEFE3C8), Color::hex(0xC4504C));
    returning.setAnchors(Anchors{}.shifted({-1, 0}));
    step(2);
    for (int part = 0; part < 4; ++part) {
        for (int frame = 1; frame <= 4; ++frame) {
            const float done = std::sqrt((static_cast<float>(part * 4 + frame)) / 16);
            returning.setAnchors(Anchors{}.shifted({done - 1, 0}));
            leaving.setAnchors(Anchors{}.shifted({done, 0}));
            pulse.setColor(frame % 2 ? Color::hex(0xF2C14E) : WHITE_COLOR);
            beneath.disc.setColor(frame % 2 ? WHITE_COLOR : Color::hex(0x3C8C8A));
            step();
        }
    }
}

// A screen that starts to slide away is first taken from the shown picture where it rested, and so is what lies beneath
// one that starts to slide in: a pulse in either at a slide's first frame, what lay hidden beneath the first, and what
// is painted over it must all be drawn as a whole repaint would.
template <class Twin>
void TwinDrawing<Twin>::followScreensThatStartToSlide()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover beneath(sceneRoot());
    Node& leaving = kit::panel(sceneRoot(), {}, Color::hex(0xEFE3C8)).node();
    Panel& pulse = kit::disc(leaving, {0.3, 0.3, 0.7, 0.7}, Color::hex(0xC4504C));
    kit::panel(sceneRoot(), {0.1, 0.05, 0.9, 0.15}, Color::hex(0x2C3746));
    step(2);
    for (const std::uint32_t color : {0x3C8C8A, 0xC4504C, 0x3C8C8A}) {
        pulse.setColor(Color::hex(color));
        step();
    }
    leaving.setSlideHome(Anchors{});
    pulse.setColor(Color::hex(0xF2C14E));
    slideBy(leaving, {1, 0.01f}, 3, *this);

    // What changes beneath where the other first covers it is seen as it slides back.
    leaving.setSlideHome(std::nullopt);
    beneath.pulse(*this, 2);
    Node& coming = slidingScreen(Color::hex(0xCBE1D9), Color::hex(0x4F6D8F));
    coming.setAnchors(Anchors{}.shifted({0.55f, 0}));
    beneath.over.setColor(Color::hex(0xCBE1D9));
    step();
    slideBy(coming, {0.45f, 0}, 3, *this);
}

// A screen that starts to slide away while another slides in, after frames shown straight from the pictures copied
// into them, is taken from the shown picture where it rested.
template <class Twin>
void TwinDrawing<Twin>::followAScreenStartingToSlideAwayAsAnotherSlidesIn()
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& leaving = kit::panel(sceneRoot(), {}, Color::hex(0xEFE3C8)).node();
    Panel& pulse = kit::disc(leaving, {0.1, 0.3, 0.4, 0.5}, Color::hex(0xC4504C));
    Node& coming = slidingScreen(Color::hex(0xCBE1D9), Color::hex(0x4F6D8F));
    coming.setAnchors(Anchors{}.shifted({1, 0}));
    step(2);
    for (const std::uint32_t color : {0x3C8C8A, 0xF2C14E, 0x2C3746}) {
        pulse.setColor(Color::hex(color));
        slideBy(coming, {-0.1f, 0}, 1, *this);
    }
    leaving.setSlideHome(Anchors{});
    for (int frame = 1; frame <= 4; ++frame) {
        leaving.setAnchors(Anchors{}.shifted({-0.1f * static_cast<float>(frame), 0}));
        coming.setAnchors(coming.anchors().shifted({-0.1f, 0}));
        step();
    }
}

// A slide ends, as navigation ends one, where the screen rests and in the same frame as its mark goes, after the
// picture of what stands still was made without the screen: the frames after it are drawn over what the slide left. A
// pulse inside it, and changes beneath where it covers them and where it does not, must show as a whole repaint would.
template <class Twin>
void TwinDrawing<Twin>::followAScreenComingToRest()
{
    constexpr Anchors HOME{0, 0.3, 1, 1};
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover beneath(sceneRoot());
    Node& screen = kit::panel(sceneRoot(), HOME, Color::hex(0xCBE1D9)).node();
    kit::disc(screen, {0.3, 0.3, 0.7, 0.7}, Color::hex(0x4F6D8F));
    Panel& pulse = kit::disc(screen, {0.6, 0.1, 0.8, 0.2}, WHITE_COLOR);
    screen.setAnchors(HOME.shifted({0.8f, 0.01f}));
    beneath.pulse(*this, 6);
    screen.setSlideHome(HOME);
    slideBy(screen, {-0.7f, -0.01f}, 3, *this);
    screen.setAnchors(HOME);
    screen.setSlideHome(std::nullopt);
    pulse.setColor(Color::hex(0xF2C14E));
    step();
    for (int frame = 0; frame < 4; ++frame) {
        pulse.setColor(frame % 2 ? Color::hex(0xF2C14E) : WHITE_COLOR);
        beneath.pulse(*this, 1);
    }
    beneath.beneath.setColor(Color::hex(0x2C3746));
    beneath.over.setColor(Color::hex(0xCBE1D9));
    step(2);
}

TEST_F(DamageDrawing, FollowsAScreenComingToRest)
{
    followAScreenComingToRest();
}

TEST_F(DamageDrawing, FollowsAScreenSlidingInOverOneThatStaysFromKeptPictures)
{
    followAScreenSlidingInOverOneThatStays();
}

TEST_F(DamageDrawing, FollowsTwoScreensSlidingPastEachOtherWithAnAnimationInside)
{
    followTwoScreensSlidingPastEachOther();
}

TEST_F(DamageDrawing, FollowsScreensThatStartToSlideFromWhereTheyRested)
{
    followScreensThatStartToSlide();
}

TEST_F(DamageDrawing, FollowsAScreenStartingToSlideAwayAsAnotherSlidesIn)
{
    followAScreenStartingToSlideAwayAsAnotherSlidesIn();
}

// A sliding screen's picture that is not drawn again where the screen changed must show as a frame that differs.
TEST_F(DamageDrawing, NoticesAStalePictureOfASlidingScreen)
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = slidingScreen(Color::hex(0xEFE3C8), Color::hex(0xC4504C));
    Panel& spot = kit::panel(screen, {0.1, 0.1, 0.3, 0.2}, WHITE_COLOR);
    screen.setAnchors(Anchors{}.shifted({0.5, 0}));
    step(2);
    slideBy(screen, {-0.1f, 0}, 2, *this);
    spot.setColor(Color::hex(0x2C3746));
    display->tamper = [](DrawList& frame) { frame.layers.front().damage = Damage::none(); };
    slideBy(screen, {-0.1f, 0}, 1, *this);
    EXPECT_EQ(display->differingFrames, 1);
    display->differingFrames = 0;
}

/// Runs only where there is a screen to read back: ctest gives it one of its own.
using WindowDrawing = TwinDrawing<RealWindow>;

TEST_F(WindowDrawing, ShowsWhatAWholeRepaintWouldFromTheOpeningThroughAGameToItsEnd)
{
    playFromTheOpeningThroughAGameToItsEnd();
}

TEST_F(WindowDrawing, NoticesAChangeLeftOutOfThePresent)
{
    expectAChangeLeftOutNoticed();
}

TEST_F(WindowDrawing, FollowsWhatStandsStillAroundAMover)
{
    followWhatStandsStillAroundAMover();
}

TEST_F(WindowDrawing, FollowsWhatIsLiveOnlyInPart)
{
    followWhatIsLiveOnlyInPart();
}

TEST_F(WindowDrawing, NoticesAStalePictureOfWhatStandsStill)
{
    expectAStaleStillPictureNoticed();
}

// A sliding screen's frame is shown mostly straight from the pictures copied into it, and the shown picture takes the
// copies later: each way of sliding must show what a whole repaint would, frame by frame.
TEST_F(WindowDrawing, FollowsScreensSlidingFromKeptPictures)
{
    followAScreenSlidingInOverOneThatStays();
}

TEST_F(WindowDrawing, FollowsTwoScreensSlidingPastEachOther)
{
    followTwoScreensSlidingPastEachOther();
}

TEST_F(WindowDrawing, FollowsScreensThatStartToSlideFromWhereTheyRested)
{
    followScreensThatStartToSlide();
}

TEST_F(WindowDrawing, FollowsAScreenStartingToSlideAwayAsAnotherSlidesIn)
{
    followAScreenStartingToSlideAwayAsAnotherSlidesIn();
}

TEST_F(WindowDrawing, FollowsAScreenComingToRest)
{
    followAScreenComingToRest();
}

/// After the game has read its events, before it draws: the frame is made for the old size.
void halveTheWindowAsTheNextFrameIsDrawn(TwinDisplay& display)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    display.tamper = [&display, x11 = info.info.x11.display, window = info.info.x11.window, width,
                      height](DrawList& /*frame*/) {
        XResizeWindow(x11, window, width / 2, height / 2);
        XSync(x11, False);
        display.tamper = nullptr;
    };
}

// A window that changes size while a frame is drawn refuses a part of it made for the old size; the game goes on with
// whole presents from a picture of its own, and once it has heard of the new size and shown a part of a frame again,
// draws into the window once more: what it shows is right throughout.
TEST_F(WindowDrawing, GoesOnWhenTheWindowChangesSizeBetweenDrawingAndShowing)
{
    Panel& panel = kit::panel(sceneRoot(), {0.25, 0.25, 0.75, 0.75}, BLACK_COLOR);
    step(2);
    halveTheWindowAsTheNextFrameIsDrawn(*display);
    display->comparing = false;
    panel.setColor(WHITE_COLOR);
    step();
    display->comparing = true;
    for (const Color color : {Color::hex(0x4F6D8F), Color::hex(0xC4504C), Color::hex(0x3C8C8A), WHITE_COLOR}) {
        panel.setColor(color);
        step(2);
    }
}

// A window that changes size in the middle of a slide refuses the frame shown straight from the layers' pictures; the
// game shows it whole from its own picture instead, and goes on sliding at the new size.
TEST_F(WindowDrawing, GoesOnWhenTheWindowChangesSizeMidSlide)
{
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = slidingScreen(Color::hex(0xEFE3C8), Color::hex(0xC4504C));
    screen.setAnchors(Anchors{}.shifted({1, 0}));
    step(2);
    slideBy(screen, {-0.3f, 0}, 3, *this);
    halveTheWindowAsTheNextFrameIsDrawn(*display);
    display->comparing = false;
    slideBy(screen, {-0.1f, 0}, 1, *this);
    display->comparing = true;
    slideBy(screen, {-0.6f, 0}, 4, *this);
}

// A window made wider shows its own ground beside the canvas: the picture drawn afresh for the new size is shown
// whole, with that ground, though the window could take the picture's pixels straight.
TEST_F(WindowDrawing, ShowsItsGroundBesideTheCanvasOnceMadeWider)
{
    Panel& panel = kit::panel(sceneRoot(), {}, BLACK_COLOR);
    step(2);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
    ::Display* x11 = info.info.x11.display;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    // Where the screen still holds all of it, or it could not be read back.
    const int wider = width * 3 / 2;
    XMoveResizeWindow(x11, info.info.x11.window, 0, 0, wider, height);
    XSync(x11, False);
    for (const Color color : {Color::hex(0x4F6D8F), Color::hex(0xC4504C), WHITE_COLOR}) {
        panel.setColor(color);
        step(2);
    }
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(x11, info.info.x11.window, &attributes));
    ASSERT_EQ(attributes.width, wider);
    constexpr unsigned long GROUND = 0x2C3746;
    XImage* row = XGetImage(x11, info.info.x11.window, 0, height / 2, attributes.width, 1, AllPlanes, ZPixmap);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(XGetPixel(row, 1, 0) & 0xFFFFFF, GROUND);
    EXPECT_EQ(XGetPixel(row, attributes.width - 2, 0) & 0xFFFFFF, GROUND);
    XDestroyImage(row);
}

/// Where each of the software rasteriser's threads may run; none where the driver starts no threads.
std::vector<cpu_set_t> placesOfTheDriversThreads()
{
    std::vector<cpu_set_t> places;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        cpu_set_t where;
        if (std::getline(comm, name) && name.starts_with(RasteriserThreads::NAME_PREFIX) &&
            sched_getaffinity(std::stoi(task.path().filename().string()), sizeof where, &where) == 0)
            places.push_back(where);
    }
    return places;
}

// Once little has changed for a while the driver's threads wait beside the game's own, and a frame drawn largely
// anew has them spread over every processor again; both frames show what a whole repaint would.
TEST_F(WindowDrawing, GathersTheDriversThreadsWhileLittleChangesAndSpreadsThemForALargeChange)
{
    if (placesOfTheDriversThreads().empty())
        GTEST_SKIP() << "the driver starts no threads";
    Panel& ground = kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Mover mover(sceneRoot());
    mover.pulse(*this, RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING + 2);
    for (const cpu_set_t& where : placesOfTheDriversThreads())
        EXPECT_EQ(CPU_COUNT(&where), 1);

    ground.setColor(Color::hex(0x2C3746));
    step();
    cpu_set_t everywhere;
    ASSERT_EQ(sched_getaffinity(0, sizeof everywhere, &everywhere), 0);
    for (const cpu_set_t& where : placesOfTheDriversThreads())
        EXPECT_TRUE(CPU_EQUAL(&where, &everywhere));
    mover.pulse(*this, 2);
}

/// A plain desktop's window manager, for as long as it lives; none is started where one is already in place.
class WindowManager {
public:
    WindowManager()
    {
        if (!desk_ || isInPlace())
            return;
        const std::string config = testing::TempDir() + "window-manager.xml";
        std::ofstream(config) << "<?xml version=\"1.0\"?><JWM></JWM>\n";
        std::array<const char*, 4> arguments{"jwm", "-f", config.c_str(), nullptr};
        if (posix_spawnp(&pid_, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (!isInPlace() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(POLL);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    /// As a window manager tells of itself: the root names a window of the manager's that names itself. One that
    /// ended leaves the root's name behind.
    bool isInPlace() const
    {
        if (!desk_)
            return false;
        const Window named = checkWindowOf(DefaultRootWindow(desk_.get()));
        return named && checkWindowOf(named) == named;
    }

    static constexpr auto PATIENCE = std::chrono::seconds(20);
    static constexpr auto POLL = std::chrono::milliseconds(5);

private:
    Window checkWindowOf(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        // Of a window that is gone, refused: heard here, rather than by the handler that ends the program.
        refused = false;
        const XErrorHandler before = XSetErrorHandler([](::Display*, XErrorEvent*) {
            refused = true;
            return 0;
        });
        const int status =
            XGetWindowProperty(desk_.get(), window, XInternAtom(desk_.get(), "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                               False, XA_WINDOW, &type, &format, &count, &left, &data);
        XSync(desk_.get(), False);
        XSetErrorHandler(before);
        Window named = 0;
        if (status == Success && !refused && count == 1 && data)
            named = *reinterpret_cast<Window*>(data);
        if (data)
            XFree(data);
        return named;
    }

    inline static bool refused = false;
    std::unique_ptr<::Display, int (*)(::Display*)> desk_{XOpenDisplay(nullptr), XCloseDisplay};
    pid_t pid_ = 0;
};

/// The game's window as the player and the window manager treat it, from a connection of their own.
class Player {
public:
    Player()
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) {
            game_ = info.info.x11.display;
            window_ = info.info.x11.window;
        }
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player()
    {
        if (cover_)
            XDestroyWindow(desk_.get(), cover_);
    }

    void minimise() const { XIconifyWindow(desk_.get(), window_, DefaultScreen(desk_.get())); }
    /// As a task bar does.
    void restore() const { askOfRoot(window_, "_NET_ACTIVE_WINDOW", ACTIVATED_BY_A_PAGER); }
    void showDesktop(bool show) const { askOfRoot(root(), "_NET_SHOWING_DESKTOP", show ? 1 : 0); }
    /// With a window of another colour, over the left of the ground and of the canvas.
    void cover(bool covered)
    {
        if (!covered) {
            XUnmapWindow(desk_.get(), cover_);
            return;
        }
        const Box at = box();
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = COVER_PIXEL;
        cover_ = XCreateWindow(desk_.get(), root(), at.x + at.width / 8, at.y + at.height / 4, at.width / 2,
                               at.height / 2, 0, CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(desk_.get(), cover_);
    }

    bool isShown() const { return isViewable(window_) && !isViewable(cover_); }
    bool isHidden() const { return !isViewable(window_); }
    bool isCovered() const { return isViewable(cover_); }
    bool isSized(int width, int height) const
    {
        const Box at = box();
        return isShown() && at.width == width && at.height == height;
    }
    bool isFullscreen() const
    {
        return isSized(DisplayWidth(desk_.get(), DefaultScreen(desk_.get())),
                       DisplayHeight(desk_.get(), DefaultScreen(desk_.get())));
    }

    /// Until the window system has done what was asked and the game's connection has heard all that it said of it.
    void await(const std::function<bool()>& done) const
    {
        // What the game asked may wait in its connection until its next frame.
        XFlush(game_);
        const auto deadline = std::chrono::steady_clock::now() + WindowManager::PATIENCE;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(WindowManager::POLL);
        ASSERT_TRUE(done());
        XSync(game_, False);
    }

private:
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    static constexpr long ACTIVATED_BY_A_PAGER = 2;
    static constexpr unsigned long COVER_PIXEL = 0xE040C0;

    Window root() const { return DefaultRootWindow(desk_.get()); }

    Box box() const
    {
        XWindowAttributes attributes{};
        Window child = 0;
        Box at;
        if (XGetWindowAttributes(desk_.get(), window_, &attributes))
            XTranslateCoordinates(desk_.get(), window_, root(), 0, 0, &at.x, &at.y, &child);
        at.width = attributes.width;
        at.height = attributes.height;
        return at;
    }

    bool isViewable(Window window) const
    {
        XWindowAttributes attributes{};
        return window && XGetWindowAttributes(desk_.get(), window, &attributes) && attributes.map_state == IsViewable;
    }

    void askOfRoot(Window about, const char* what, long value) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = about;
        event.xclient.message_type = XInternAtom(desk_.get(), what, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = value;
        XSendEvent(desk_.get(), root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(desk_.get());
    }

    std::unique_ptr<::Display, int (*)(::Display*)> desk_{XOpenDisplay(nullptr), XCloseDisplay};
    ::Display* game_ = nullptr;
    Window window_ = 0;
    Window cover_ = 0;
};

/// The game's window under a window manager, held whole to a whole repaint, bars beside the canvas included.
class ManagedWindow : public TwinDrawing<WholeWindow> {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }

    inline static std::unique_ptr<WindowManager> manager;
};

// The window system keeps nothing of what the window showed where it was hidden or covered: each time it is seen
// again, all of it is drawn again, though nothing in the game changed.
TEST_F(ManagedWindow, ShowsAllOfItselfAgainEachTimeItIsSeenAgain)
{
    ASSERT_TRUE(manager->isInPlace()) << "no window manager: tools/install-packages installs one";
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    kit::disc(sceneRoot(), {0.2, 0.3, 0.8, 0.6}, Color::hex(0x4F6D8F));
    Player player;
    // Far wider than the canvas, as a desktop's screen is: the window is mostly ground.
    constexpr int WIDTH = 640;
    constexpr int HEIGHT = 400;
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> done;
    };
    const std::vector<Change> changes{
        {"made wide", [] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), WIDTH, HEIGHT); },
         [&] { return player.isSized(WIDTH, HEIGHT); }},
        {"minimised", [&] { player.minimise(); }, [&] { return player.isHidden(); }},
        {"restored", [&] { player.restore(); }, [&] { return player.isShown(); }},
        {"behind the desktop", [&] { player.showDesktop(true); }, [&] { return player.isHidden(); }},
        {"back from the desktop", [&] { player.showDesktop(false); }, [&] { return player.isShown(); }},
        {"covered", [&] { player.cover(true); }, [&] { return player.isCovered(); }},
        {"uncovered", [&] { player.cover(false); }, [&] { return player.isShown(); }},
        {"fullscreen", [&] { display->toggleFullscreen(); }, [&] { return player.isFullscreen(); }},
        {"back in its frame", [&] { display->toggleFullscreen(); }, [&] { return player.isSized(WIDTH, HEIGHT); }},
    };
    step(2);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        display->comparing = false;
        change.make();
        player.await(change.done);
        display->comparing = player.isShown();
        const int frames = display->frames;
        step(2);
        if (display->comparing) {
            EXPECT_GT(display->frames, frames) << "nothing was drawn";
            EXPECT_EQ(display->differingFrames, 0) << display->firstDifference;
            display->differingFrames = 0;
        }
    }
}

// A window covered and uncovered in the middle of a slide is put whole again, its ground too, from the pictures that
// the frame is shown straight from.
TEST_F(ManagedWindow, ShowsAllOfItselfAgainWhenSeenAgainMidSlide)
{
    ASSERT_TRUE(manager->isInPlace()) << "no window manager: tools/install-packages installs one";
    kit::panel(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = slidingScreen(Color::hex(0xEFE3C8), Color::hex(0xC4504C));
    screen.setAnchors(Anchors{}.shifted({1, 0}));
    Player player;
    step(2);
    slideBy(screen, {-0.2f, 0}, 2, *this);
    for (const bool covered : {true, false}) {
        display->comparing = false;
        player.cover(covered);
        player.await([&] { return player.isCovered() == covered; });
        display->comparing = !covered;
        slideBy(screen, {-0.2f, 0}, 2, *this);
    }
}

/// The game's window where the memory it would share with the window system cannot be had, in one way.
template <SharingFault FAULT>
class FailingSharing : public RealWindow {
public:
    FailingSharing() { makeSharingFail(FAULT); }
    FailingSharing(const FailingSharing&) = delete;
    FailingSharing& operator=(const FailingSharing&) = delete;
    ~FailingSharing() override { makeSharingFail(SharingFault::NONE); }
};

template <class Twin>
class SharingFails : public TwinDrawing<Twin> {
};

struct FaultName {
    template <class Twin>
    static std::string GetName(int /*index*/)
    {
        if constexpr (std::is_same_v<Twin, FailingSharing<SharingFault::NO_SEGMENT>>)
            return "NoSegment";
        else
            return "AttachRefused";
    }
};

using Faults = testing::Types<FailingSharing<SharingFault::NO_SEGMENT>, FailingSharing<SharingFault::ATTACH_REFUSED>>;
TYPED_TEST_SUITE(SharingFails, Faults, FaultName);

// A segment that cannot be made, or that the server will not attach, leaves the game sending the pixels: it goes on,
// and shows every frame as a whole repaint would, areas drawn again and copied from what stands still alike.
TYPED_TEST(SharingFails, ShowsEveryFrameWithThePixelsSentInstead)
{
    this->followWhatStandsStillAroundAMover();
}

} // namespace
} // namespace bristlow
