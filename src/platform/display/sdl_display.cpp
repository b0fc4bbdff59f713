#include "platform/display/sdl_display.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/input/key.h"
#include "engine/ports/pictures.h"
#include "engine/ports/ports.h"
#include "platform/c_handle.h"
#include "platform/code_pages.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/partial_presenter.h"
#include "platform/display/rasteriser_threads.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace bristlow {
namespace {

constexpr float SHARE_OF_SCREEN_HEIGHT = 0.9;
constexpr float SMALLEST_SCALE = 0.25;
constexpr int ICON_SIDE = 128;
constexpr int SOFTWARE_RASTERISER_THREADS = 4;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Wayland is tried only where it runs: elsewhere its library prints a complaint of its own.
const char* onScreenDrivers()
{
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Mesa's software rasteriser otherwise starts a thread for each core, and wakes them all at every flush. The driver
/// reads the count once, for the whole program, so one count serves the frames that change a little and those drawn
/// largely anew. Measured one count after another on 15 cores, on a screen where the canvas has one pixel a unit, at
/// loads of 0.1 to 0.5, with the threads free to run anywhere: as launched, the opening at rest takes 18.7 % of a core
/// with four threads, 17.9 with three, 17.1 with two, 13.4 with one and 13.0 with none (drawn on the game's own
/// thread; medians of five launches, where one count's launches spread over three points): on a small frame the
/// threads cost more than they share. But a game's p99 frame in the window, where a new grid is drawn over half the
/// canvas, takes 6.1 ms with four, 6.9-7.2 with three, 8.2-8.7 with two, 12.0 with one and 11.0 with none; a sliding
/// screen, drawn mostly from kept pictures, no longer decides it (its worst frame 7.8-9.7 ms with four, 12-13 with one
/// or none). So four, and no more than the processors, which they would only crowd; `RasteriserThreads` keeps them
/// together, where the game's own thread was, while frames change little. Set before the driver is loaded, and only
/// where the player has not chosen; other drivers do not read it.
void sizeSoftwareRasteriser()
{
    const int threads = std::clamp(SDL_GetCPUCount(), 1, SOFTWARE_RASTERISER_THREADS);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

class VideoSubsystem {
public:
    explicit VideoSubsystem(WindowKind kind)
    {
        if (kind == WindowKind::ON_SCREEN)
            sizeSoftwareRasteriser();
        // Left alone, SDL falls back to a driver that shows nothing. The environment still overrides this.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == WindowKind::ON_SCREEN ? onScreenDrivers() : "offscreen",
                                kind == WindowKind::ON_SCREEN ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_APP_NAME, "Bristlow");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The first finger arrives as the left mouse button.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == WindowKind::ON_SCREEN ? "0" : "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("There is no display to open a window on");
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem()
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // So that a window opened later in the same program can be on screen.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

int whole(float value)
{
    return std::max(1, static_cast<int>(std::lround(value)));
}

SDL_Window* createWindow()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Rect screen{0, 0, 0, whole(CANVAS_SIZE.y)};
    SDL_GetDisplayUsableBounds(0, &screen);
    const Vec2 size =
        CANVAS_SIZE * std::min(1.f, static_cast<float>(screen.h) * SHARE_OF_SCREEN_HEIGHT / CANVAS_SIZE.y);
    SDL_Window* window =
        SDL_CreateWindow("Bristlow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.x), whole(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        fail("Cannot open a window with OpenGL");
    SDL_SetWindowMinimumSize(window, whole(CANVAS_SIZE.x * SMALLEST_SCALE), whole(CANVAS_SIZE.y * SMALLEST_SCALE));
    return window;
}

SDL_GLContext createContext(SDL_Window* window)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        fail("The game needs OpenGL 3.3");
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// The canvas, scaled to fit and centred in an area.
struct Placement {
    float scale = 1;
    Vec2 margin;

    bool operator==(const Placement&) const = default;
};

Placement placeCanvas(void (*sizeOf)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    sizeOf(window, &width, &height);
    const Vec2 area{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    const float scale = std::min(area.x / CANVAS_SIZE.x, area.y / CANVAS_SIZE.y);
    return {scale, (area - CANVAS_SIZE * scale) / 2};
}

/// Shows the window at once, cleared to the canvas's ground where the canvas will be, while the rest gets ready.
bool showGround(SDL_Window* window, WindowKind kind)
{
    if (kind == WindowKind::OFF_SCREEN)
        return false;
    const Placement pixels = placeCanvas(SDL_GL_GetDrawableSize, window);
    clearWindow(static_cast<int>(pixels.margin.x), static_cast<int>(pixels.margin.y),
                whole(CANVAS_SIZE.x * pixels.scale), whole(CANVAS_SIZE.y * pixels.scale));
    SDL_ShowWindow(window);
    SDL_GL_SwapWindow(window);
    logInfo("The window is on screen");
    // Loading the software rasteriser ran LLVM's own start-up, all over its code, which nothing runs again: let go of
    // it before the game starts, so that it is not held with all that start-up builds.
    giveBackCodeOf("libLLVM");
    return true;
}

/// BRISTLOW_SHOW_DAMAGE=1 tints what each frame draws again; =2 tints apart what it draws of live pieces and where what
/// stands still changed.
DamageTint damageTintAsked()
{
    const char* asked = SDL_getenv("BRISTLOW_SHOW_DAMAGE");
    const std::string_view mode = asked ? asked : "";
    return mode == "1" ? DamageTint::DRAWN : mode == "2" ? DamageTint::LIVE_AND_STILL : DamageTint::NONE;
}

class SdlDisplay : public Display {
public:
    SdlDisplay(WindowKind kind, std::unique_ptr<ComeForwardRequests> requests)
        : video_(kind), window_(createWindow()), context_(createContext(window_.get())),
          shown_(showGround(window_.get(), kind)),
          rasteriser_(kind == WindowKind::ON_SCREEN ? RasteriserThreads::find() : RasteriserThreads({})),
          comeForwardRequests_(std::move(requests))
    {
        renderer_.showDamage(damageTintAsked());
    }

    std::vector<InputEvent> takeEvents(float seconds) override
    {
        if (seconds > 0)
            SDL_WaitEventTimeout(nullptr, whole(seconds * 1000));
        std::vector<InputEvent> events;
        bool pointerMoved = false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Mapped again, restored or uncovered: the window system may have left anything there, the ground too.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                presenter_.noteExposed();
            const auto ours = translate(event);
            const auto* window = ours ? std::get_if<WindowEvent>(&*ours) : nullptr;
            // A moving mouse reports many times a frame; the game only wants to know that it moved.
            if (window && *window == WindowEvent::POINTER_MOVED && std::exchange(pointerMoved, true))
                continue;
            if (ours)
                events.push_back(*ours);
        }
        if (comeForwardRequests_ && comeForwardRequests_->arrived())
            comeForward();
        // Heard of as the events were read: without another frame, the window would go on showing what it was.
        if (presenter_.heardOfRefusal())
            events.emplace_back(WindowEvent::NEEDS_REDRAW);
        // What the player does is likely to change much of what is shown: the threads are spread before it is drawn.
        if (std::ranges::any_of(events,
                                [](const InputEvent& event) { return !std::holds_alternative<WindowEvent>(event); }))
            rasteriser_.placeFor(false);
        return events;
    }

    float pixelsPerUnit() const override { return placeCanvas(SDL_GL_GetDrawableSize, window_.get()).scale; }

    void present(const DrawList& frame) override { show(frame); }

    Bitmap capture(const DrawList& frame, float pixelsPerUnit) override
    {
        rasteriser_.placeFor(false);
        render(frame, pixelsPerUnit);
        renderer_.forget();
        return renderer_.readPixels();
    }

    void setKeepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    void comeForward()
    {
        SDL_Window* window = window_.get();
        if (shown_)
            SDL_ShowWindow(window);
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(window);
        SDL_RaiseWindow(window);
        comeForwardRequests_->answer();
    }

    void toggleFullscreen() override
    {
        const bool isFullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            logWarning("The window cannot {} fullscreen: {}", isFullscreen ? "leave" : "go", SDL_GetError());
        else
            logInfo("The window is {}", isFullscreen ? "back in its frame" : "fullscreen");
    }

private:
    void show(const DrawList& frame)
    {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
        const Placement pixels = placeCanvas(SDL_GL_GetDrawableSize, window_.get());
        // The window changed size since the last frame: what it shows is no guide to what it needs.
        const bool resized = std::exchange(lastPlacement_, pixels) != pixels;
        if (resized)
            renderer_.forget();
        rasteriser_.placeFor(!resized && changesLittle(frame));
        render(frame, pixels.scale);
        if (!std::exchange(hasIcon_, true))
            setIcon();
        if (!std::exchange(shown_, true))
            SDL_ShowWindow(window_.get());
        const int x = static_cast<int>(pixels.margin.x);
        const int y = static_cast<int>(pixels.margin.y);
        if (presenter_.present(renderer_, x, y, width, height))
            return;
        // Where a partial present was refused, the picture is whole and up to date: only the window is behind.
        renderer_.copyToWindow(x, y);
        SDL_GL_SwapWindow(window_.get());
        // A software driver learns the window's new size only at a swap, and has just shown the frame at the old one.
        if (resized) {
            renderer_.copyToWindow(x, y);
            SDL_GL_SwapWindow(window_.get());
        }
    }

    void render(const DrawList& frame, float scale)
    {
        renderer_.render(frame, whole(CANVAS_SIZE.x * scale), whole(CANVAS_SIZE.y * scale));
    }

    void prepare() override
    {
        const auto start = std::chrono::steady_clock::now();
        rasteriser_.placeFor(false);
        renderer_.prepare();
        glFinish();
        logInfo("The drawing is ready in {:.0f} ms",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void setIcon()
    {
        Bitmap icon = ports().pictures->rasterize(assetPath("images/icon.svg"), ICON_SIDE, ICON_SIDE);
        const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.pixels.data(), ICON_SIDE, ICON_SIDE, 32, ICON_SIDE * 4, SDL_PIXELFORMAT_ARGB8888));
        SDL_SetWindowIcon(window_.get(), surface.get());
    }

    Vec2 toCanvas(int x, int y) const
    {
        const Placement points = placeCanvas(SDL_GetWindowSize, window_.get());
        const Vec2 fromTop = (Vec2{static_cast<float>(x), static_cast<float>(y)} - points.margin) / points.scale;
        return {fromTop.x, CANVAS_SIZE.y - fromTop.y};
    }

    std::optional<InputEvent> translate(const SDL_Event& event) const
    {
        switch (event.type) {
        case SDL_QUIT: return WindowEvent::CLOSE;
        case SDL_WINDOWEVENT: return translate(event.window);
        case SDL_KEYDOWN: return translate(event.key);
        case SDL_MOUSEWHEEL: return WheelTurn{toCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                return Touch{TouchPhase::MOVED, toCanvas(event.motion.x, event.motion.y)};
            return WindowEvent::POINTER_MOVED;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                return Touch{event.button.state == SDL_PRESSED ? TouchPhase::BEGAN : TouchPhase::ENDED,
                             toCanvas(event.button.x, event.button.y)};
            break;
        }
        return std::nullopt;
    }

    static std::optional<InputEvent> translate(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::FOCUS_LOST;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FOCUS_GAINED;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::NEEDS_REDRAW;
        default: return std::nullopt;
        }
    }

    static std::optional<InputEvent> translate(const SDL_KeyboardEvent& event)
    {
        const SDL_Keycode key = event.keysym.sym;
        const auto held = event.keysym.mod;
        if (const auto arrow = translateArrow(key))
            return arrow;
        // Only the arrows and the keys that page a list repeat: a held Enter must not answer grid after grid.
        if (event.repeat)
            return std::nullopt;
        if (key == SDLK_q && (held & KMOD_CTRL))
            return WindowEvent::CLOSE;
        switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::BACK;
        case SDLK_AC_HOME: return Key::HOME;
        case SDLK_F11: return Key::FULLSCREEN;
        case SDLK_TAB: return (held & KMOD_SHIFT) ? Key::PREVIOUS : Key::NEXT;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return (held & KMOD_ALT) ? Key::ALT_CONFIRM : Key::CONFIRM;
        case SDLK_SPACE: return Key::CONFIRM;
        case SDLK_1:
        case SDLK_KP_1: return Key::DIGIT_1;
        case SDLK_2:
        case SDLK_KP_2: return Key::DIGIT_2;
        case SDLK_3:
        case SDLK_KP_3: return Key::DIGIT_3;
        case SDLK_4:
        case SDLK_KP_4: return Key::DIGIT_4;
        default: return std::nullopt;
        }
    }

    static std::optional<InputEvent> translateArrow(SDL_Keycode key)
    {
        switch (key) {
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_PAGEUP: return Key::PAGE_UP;
        case SDLK_PAGEDOWN: return Key::PAGE_DOWN;
        case SDLK_HOME: return Key::FIRST;
        case SDLK_END: return Key::LAST;
        default: return std::nullopt;
        }
    }

    static bool changesLittle(const DrawList& frame)
    {
        return frame.layers.empty() && !frame.damage.isWhole() &&
               frame.damage.share() <= RasteriserThreads::SMALL_FRAME_SHARE;
    }

    VideoSubsystem video_;
    CHandle<SDL_Window, SDL_DestroyWindow> window_;
    CHandle<void, SDL_GL_DeleteContext> context_;
    bool shown_;
    GlRenderer renderer_;
    PartialPresenter presenter_{window_.get()};
    /// Found once the context has started the driver's threads.
    RasteriserThreads rasteriser_;
    Placement lastPlacement_;
    bool hasIcon_ = false;
    std::unique_ptr<ComeForwardRequests> comeForwardRequests_;
};

} // namespace

std::shared_ptr<Display> makeSdlDisplay(WindowKind kind, std::unique_ptr<ComeForwardRequests> requests)
{
    return std::make_shared<SdlDisplay>(kind, std::move(requests));
}

} // namespace bristlow
