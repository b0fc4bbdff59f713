#include "engine/engine.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/ports/audio.h"
#include "engine/ports/display.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace bristlow {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A stall must not eat the player's time.
constexpr double LONGEST_FRAME_SECONDS = 0.25;
/// Long enough for the pause menu to appear before the game stops running in the background.
constexpr double SECONDS_BEFORE_SLEEP = 1;
constexpr float SLEEP_SECONDS = 1;
/// After this many frames with nothing to draw, the loop waits for input a while between frames. It still wakes in
/// time for the routines, and anything that moves is drawn again at the full rate.
constexpr int STILL_FRAMES_BEFORE_IDLING = 30;
constexpr double IDLE_SECONDS = 0.2;
/// While the game's own clock stands still, as in its pause, only input and routines on real time change anything.
constexpr double PAUSED_IDLE_SECONDS = SLEEP_SECONDS;

Engine* running = nullptr;

double secondsSince(Clock::time_point start)
{
    return Seconds(Clock::now() - start).count();
}

} // namespace

Engine::Engine(Ports machine) : ports(std::move(machine)), preferences(*ports.saveFile)
{
    if (running)
        throw std::logic_error("An engine is already running");
    running = this;
}

Engine::~Engine()
{
    scene.root().destroyChildren();
    scene.backstage().destroyChildren();
    scene.runDestruction();
    tweener.sweep();
    preferences.saveBeforeQuitting();
    running = nullptr;
}

Engine& Engine::current()
{
    if (!running)
        throw std::logic_error("No engine is running");
    return *running;
}

void Engine::runFrame(float seconds, const std::vector<InputEvent>& events)
{
    lastFrame = {};
    ++drawingTotals.frames;
    scheduler.beginFrame(seconds);
    input.beginFrame();
    for (const InputEvent& event : events)
        runGuarded([&] { std::visit([this](const auto& each) { handle(each); }, event); });
    focus.beforeUpdates();
    scene.runStarts();
    scene.runUpdates();
    scheduler.runRoutines();
    tweener.step();
    focus.afterMoves();
    // Again, so that nothing made during this frame is seen before it has set itself up.
    scene.runStarts();
    draw();
    stillFrames_ = lastFrame.drawn || !events.empty() ? 0 : stillFrames_ + 1;
    scene.runDestruction();
    tweener.sweep();
    preferences.endFrame(seconds);
}

void Engine::runUntilQuit()
{
    auto lastStart = Clock::now();
    auto nextStart = lastStart;
    while (!isQuitting) {
        std::this_thread::sleep_until(nextStart);
        const bool asleep = isAsleep();
        const float wait = asleep ? SLEEP_SECONDS : idleSeconds();
        const auto events = ports.display->takeEvents(wait);

        const auto start = Clock::now();
        // A wait for input is no stall: the time waited counts in full.
        const double seconds = asleep ? 0 : std::min(Seconds(start - lastStart).count(), LONGEST_FRAME_SECONDS + wait);
        runFrame(static_cast<float>(seconds), events);

        const auto period = Clock::duration(std::chrono::seconds(1)) / ports.display->targetFrameRate();
        nextStart = std::max(nextStart + period, start);
        lastStart = start;
    }
}

void Engine::handle(WindowEvent event)
{
    switch (event) {
    case WindowEvent::FOCUS_LOST: return setFocus(false);
    case WindowEvent::FOCUS_GAINED: return setFocus(true);
    case WindowEvent::POINTER_MOVED: return focus.drop();
    case WindowEvent::NEEDS_REDRAW: painter_.forget(); return scene.requestRedraw();
    case WindowEvent::CLOSE:
        isQuitting = true;
        if (Application::onClose)
            Application::onClose();
    }
}

void Engine::setFocus(bool focused)
{
    if (focused != inBackgroundSince_.has_value())
        return;
    inBackgroundSince_ = focused ? std::nullopt : std::optional(scheduler.unscaledElapsed);
    if (!focused)
        input.cancel();
    ports.audio->setSuspended(!focused);
    scene.announcePause(!focused);
}

void Engine::draw()
{
    Display& display = *ports.display;
    // The painter starts again by itself with the other smoothing, but only once something asks for a painting.
    if (std::exchange(drewAntiAliased_, display.isAntiAliased()) != display.isAntiAliased())
        scene.requestRedraw();
    if (!scene.takeChanged())
        return;

    painter_.setTellsStill(display.keepsStillPicture());
    const DrawList& list = painter_.paint(scene.root(), display.pixelsPerUnit(), display.isAntiAliased());
    paintings().emit(painter_.paintedGraphics());
    if (list.damage.isEmpty())
        return;
    const auto start = Clock::now();
    try {
        display.present(list);
    } catch (...) {
        painter_.forget();
        throw;
    }
    lastFrame = {true, static_cast<int>(list.batches.size()), lastFrame.presentSeconds + secondsSince(start),
                 list.damage.share()};
    ++drawingTotals.drawn;
    drawingTotals.damagedShare += lastFrame.damagedShare;
    if (!std::exchange(hasDrawn, true)) {
        logInfo("The first frame is on screen");
        // The game's time goes on meanwhile, so that the opening keeps its own timing.
        display.prepare();
    }
}

float Engine::idleSeconds() const
{
    if (stillFrames_ < STILL_FRAMES_BEFORE_IDLING)
        return 0;
    const double longest = scheduler.scale > 0 ? IDLE_SECONDS : PAUSED_IDLE_SECONDS;
    return static_cast<float>(std::min(longest, scheduler.secondsToNextRoutine().value_or(longest)));
}

bool Engine::isAsleep() const
{
    return inBackgroundSince_ && scheduler.unscaledElapsed - *inBackgroundSince_ > SECONDS_BEFORE_SLEEP;
}

Signal<const std::vector<Graphic*>&>& paintings()
{
    static Signal<const std::vector<Graphic*>&> signal;
    return signal;
}

const Ports& ports()
{
    return Engine::current().ports;
}

Preferences& preferences()
{
    return Engine::current().preferences;
}

void Application::quit()
{
    Engine::current().isQuitting = true;
}

Bitmap Application::captureFrame(float scale)
{
    Painter painter;
    const DrawList& list = painter.paint(sceneRoot(), scale, ports().display->isAntiAliased());
    const auto start = Clock::now();
    Bitmap picture = ports().display->capture(list, scale);
    Engine::current().lastFrame.presentSeconds += secondsSince(start);
    return picture;
}

bool Application::isStartingUp()
{
    return !Engine::current().hasDrawn;
}

} // namespace bristlow
