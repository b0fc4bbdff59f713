/*
 * Runs the engine against simulated or real ports, one frame at a time, on a clock that moves only
 * when a frame is stepped. Input goes through send into a queue, and step hands that queue to the
 * engine; taps, drags and keys are made of these two. The ports outlive the engine, which is how a
 * restart keeps the save file and the clock. Questions about what is on show are answered from the
 * scene as it stands, without stepping it.
 */
#include "workbench/simulation.h"

#include "app/memory_give_back.h"
#include "app/start_up.h"
#include "app/version.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/text/label.h"
#include "platform/display/sdl_display.h"
#include "platform/graphics/pango_typesetter.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/picture_worker.h"
#include "platform/graphics/rsvg_pictures.h"
#include "platform/nettle_cipher.h"
#include "platform/sdl_audio.h"
#include "platform/sqlite_save_file.h"
#include "workbench/scripted_services.h"
#include "workbench/temporary_folder.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace bristlow {
namespace {

using Clock = std::chrono::steady_clock;

/// Shows nothing, and starts OpenGL only if a picture is asked for.
class HeadlessDisplay : public Display {
public:
    std::vector<InputEvent> takeEvents(float /*seconds*/) override { return {}; }
    float pixelsPerUnit() const override { return 1; }
    void present(const DrawList& /*frame*/) override {}
    bool keepsStillPicture() const override { return false; }

    Bitmap capture(const DrawList& frame, float pixelsPerUnit) override
    {
        if (!offScreen_)
            offScreen_ = makeSdlDisplay(WindowKind::OFF_SCREEN);
        return offScreen_->capture(frame, pixelsPerUnit);
    }

private:
    std::shared_ptr<Display> offScreen_;
};

// Paints the scene into a painter of its own and reads the labels back from what was painted,
// leaving out fully transparent ones. The filter is a plain function pointer, so a lambda passed
// here can't capture anything.
std::vector<std::string> textsOnShow(bool (*wanted)(const Label&))
{
    Painter painter;
    painter.paint(sceneRoot(), ports().display->pixelsPerUnit());
    std::vector<std::string> texts;
    for (const Graphic* graphic : painter.paintedGraphics())
        if (const auto* label = dynamic_cast<const Label*>(graphic); label && label->color().a > 0 && wanted(*label))
            texts.push_back(label->plainText());
    return texts;
}

Node* findReachable(const Node& parent, std::string_view name)
{
    const auto children = parent.children();
    // Goes from the last child to the first, and into a child before looking at the child itself,
    // so that the front-most match is met first. Of two siblings with the same name, the later one
    // wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node& node = **child;
        // Skips everything below it as well.
        if (!node.isActive())
            continue;
        if (Node* below = findReachable(node, name))
            return below;
        if (node.name() != name)
            continue;
        // The front hit at the centre must be the node or something inside it. A node covered by
        // another is passed over, and the search goes on to others of the same name.
        if (const auto hits = Input::hitsAt(node.screenRect().center()); !hits.empty() && hits.front()->isWithin(node))
            return &node;
    }
    return nullptr;
}

} // namespace

Simulation::Simulation(const SimulationOptions& options)
    : scripted_(std::make_shared<ScriptedServices>()), window_(options.window)
{
    ports_.saveFile = saveFile_;
    // The engine then writes to this file, and saveFile() still returns the one in memory, which
    // stays out of use.
    if (options.dataFolder)
        ports_.saveFile = std::make_shared<SqliteSaveFile>(*options.dataFolder);
    ports_.display = window_ ? makeSdlDisplay(WindowKind::ON_SCREEN) : std::make_shared<HeadlessDisplay>();
    // In a window the sounds go to the real device, so audio() records none of them.
    ports_.audio = window_ ? makeSdlAudio() : audio_;
    ports_.typesetter = makePangoTypesetter();
    // In a window, as the game on its first start: the pictures come from a cache, empty at first, and a child draws
    // those it lacks, so that the drawing library stays out of its memory and a picture let go is read back.
    if (window_) {
        // The folder has to exist before the cache that is given its path.
        pictureFolder_ = std::make_unique<TemporaryFolder>();
        ports_.pictures = makePictureCache(
            pictureFolder_->path(), gameVersion(), [] { return makeWorkerPictures(picturesProgram()); },
            picturesAlike());
    } else {
        ports_.pictures = makeRsvgPictures();
    }
    ports_.device = device_;
    ports_.cipher = makeNettleCipher();
    ports_.services = portsOf(scripted_);

    // Errors from before this simulation are dropped, and the listener is connected before the
    // engine starts, so that errors during its start are collected too.
    forgetLoggedErrors();
    logged().connect(*this, [this](LogLevel level, const std::string& message) {
        if (level == LogLevel::ERROR)
            errors.push_back(message);
    });
    // Seeded once, before the first engine; a restart goes on with the same sequence.
    Random::seed(options.seed);
    restartEngine();
}

Simulation::~Simulation()
{
    // The scene's last callbacks may still log errors.
    engine_.reset();
}

void Simulation::restartEngine()
{
    // Destroyed before the next is made, as only one engine can exist at a time; assigning over it
    // would build the new one first. On the call from the constructor there is nothing to destroy.
    engine_.reset();
    // Input still waiting was meant for the old engine.
    events_.clear();
    engine_ = std::make_unique<Engine>(ports_);
    if (window_)
        keepGivingMemoryBack(*this);
}

void Simulation::step(int frames)
{
    constexpr std::chrono::duration<double> FRAME(FRAME_SECONDS);
    for (int frame = 0; frame < frames; ++frame) {
        // Real input from a window joins the queue behind what was sent by hand. HeadlessDisplay
        // gives none.
        for (const InputEvent& event : ports_.display->takeEvents(0))
            send(event);
        // The clock moves before the frame runs, so the frame already sees its own new time. A
        // sixtieth of a second need not be a whole number of TimeSpan's ticks, hence the rounding.
        device_->now = device_->now + std::chrono::round<TimeSpan>(FRAME);

        const auto start = Clock::now();
        // The queue is emptied before the frame runs, so an event sent from inside the frame waits
        // for the next one.
        engine_->runFrame(FRAME_SECONDS, std::exchange(events_, {}));
        frameDone.emit(std::chrono::duration<double>(Clock::now() - start).count() - engine_->lastFrame.presentSeconds);
        // In play the commit has the time until the next frame's end; here the next step may look at the file at once.
        engine_->preferences.waitForCommit();
        // Measured from the frame's start, so only what is left of the sixtieth is slept, and
        // nothing after a slow frame. Without a window, frames follow one another as fast as they
        // can.
        if (window_)
            std::this_thread::sleep_until(start + FRAME);
    }
}

void Simulation::run(float seconds)
{
    // Rounds because FRAME_SECONDS is slightly more than a sixtieth as a float: 0.5 s comes out
    // just under 30 frames, and cutting it off would run 29.
    step(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool Simulation::runUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first step and again after the last. If it holds
    // already, no frame is run; 30 s allow up to 1800.
    for (auto framesLeft = std::lround(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

void Simulation::send(const InputEvent& event)
{
    events_.push_back(event);
}

void Simulation::tap(Vec2 point)
{
    // No moves in between: the finger goes down in one frame and up in the next.
    drag(point, point, 0);
}

void Simulation::tap(std::string_view nodeName)
{
    const Node* node = reachable(nodeName);
    if (!node)
        throw std::runtime_error(fmt::format("Nothing named \"{}\" can be tapped", nodeName));
    tap(*node);
}

void Simulation::drag(Vec2 from, Vec2 to, int frames)
{
    send(Touch{TouchPhase::BEGAN, from});
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger moves to 1/4, 1/2, 3/4 and the whole of the way, so the last
        // move is already at the end point, and the drag takes 6 frames in all. With 0 frames the
        // loop is skipped, and with it the division.
        send(Touch{TouchPhase::MOVED, mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        step();
    }
    send(Touch{TouchPhase::ENDED, to});
    step();
}

void Simulation::pressBack()
{
    press(Key::BACK);
}

void Simulation::pressConfirm()
{
    press(Key::CONFIRM);
}

void Simulation::press(Key key)
{
    send(key);
    step();
}

void Simulation::setFocus(bool focused)
{
    send(focused ? WindowEvent::FOCUS_GAINED : WindowEvent::FOCUS_LOST);
    step();
}

Node* Simulation::reachable(std::string_view nodeName) const
{
    // The search covers what is below the root, not the root itself.
    return findReachable(engine_->scene.root(), nodeName);
}

std::vector<std::string> Simulation::visibleTexts() const
{
    return textsOnShow([](const Label& label) { return label.style().font != fonts::ICONS; });
}

std::vector<std::string> Simulation::overflowingTexts() const
{
    // Unlike visibleTexts, this doesn't leave out icons.
    return textsOnShow([](const Label& label) { return label.overflows(); });
}

bool Simulation::showsText(std::string_view part) const
{
    return std::ranges::any_of(visibleTexts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void Simulation::saveScreenshot(const std::filesystem::path& file, float scale)
{
    ports_.pictures->save(Application::captureFrame(scale), file);
}

int Simulation::liveNodes() const
{
    return engine_->scene.liveNodes();
}

int Simulation::liveTweens() const
{
    return engine_->tweener.liveTweens();
}

bool Simulation::hasQuit() const
{
    return engine_->isQuitting;
}

} // namespace bristlow
