// Figures that need a real window, for bench/run. Prints one JSON line.
//   window-figures screen SCENE [--unfocused] [--music-off]
//                                                the processor's time and the share of the canvas redrawn, at rest
//   window-figures swipes                        the same, for a game while its grids wait for a swipe
//   window-figures game                          every frame of a whole game, presenting included
//   window-figures slides                        the frames that redraw the whole canvas, as the options slide in
//                                                over the opening and out again
#include "app/start_up.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "foundation/settings/settings.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/play/game_table.h"
#include "workbench/play/play_command.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>

namespace bristlow {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double SETTLING_SECONDS = 8;
constexpr double MEASURED_SECONDS = 20;
/// Frames of a game before this are the launch's.
constexpr double FIRST_SECOND = 1;

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What the processor and the window did over the spans measured.
struct Measured {
    double seconds = 0;
    double processorSeconds = 0;
    Engine::DrawingTotals drawing;

    Measured& operator+=(const Measured& more)
    {
        seconds += more.seconds;
        processorSeconds += more.processorSeconds;
        drawing.frames += more.drawing.frames;
        drawing.drawn += more.drawing.drawn;
        drawing.damagedShare += more.drawing.damagedShare;
        return *this;
    }

    nlohmann::json figures() const
    {
        const auto frames = static_cast<double>(drawing.frames);
        return {{"cpuPercent", processorSeconds / std::max(seconds, 1e-9) * 100},
                {"frames", frames},
                {"drawn", drawing.drawn},
                {"redrawnPercent", drawing.damagedShare / std::max(1., frames) * 100}};
    }
};

/// Lets the engine's own loop run, with its sleeping, and ends it once its span is measured: after the settling,
/// for so many seconds or until what it measures no longer holds.
class Stopwatch : public Component {
public:
    Stopwatch(double settlingSeconds, double measuredSeconds, std::function<bool()> holds)
        : settlingSeconds_(settlingSeconds), measuredSeconds_(measuredSeconds), holds_(std::move(holds))
    {
    }

    Measured measured;

protected:
    void onUpdate() override
    {
        const double elapsed = Seconds(Clock::now() - start_).count();
        if (!begun_ && !holds_()) {
            stop();
        } else if (!begun_ && elapsed >= settlingSeconds_) {
            begun_ = true;
            begunAt_ = elapsed;
            processor_ = processorSeconds();
            totals_ = Engine::current().drawingTotals;
        } else if (begun_ && (elapsed >= settlingSeconds_ + measuredSeconds_ || !holds_())) {
            const Engine::DrawingTotals now = Engine::current().drawingTotals;
            measured = {.seconds = elapsed - begunAt_,
                        .processorSeconds = processorSeconds() - processor_,
                        .drawing = {.frames = now.frames - totals_.frames,
                                    .drawn = now.drawn - totals_.drawn,
                                    .damagedShare = now.damagedShare - totals_.damagedShare}};
            stop();
        }
    }

private:
    void stop()
    {
        setEnabled(false);
        Application::quit();
    }

    double settlingSeconds_;
    double measuredSeconds_;
    std::function<bool()> holds_;
    Clock::time_point start_ = Clock::now();
    bool begun_ = false;
    double begunAt_ = 0;
    double processor_ = 0;
    Engine::DrawingTotals totals_;
};

/// Runs the engine's own loop over one span.
Measured measureSpan(
    Simulation& simulation, double settlingSeconds, double measuredSeconds,
    std::function<bool()> holds = [] { return true; })
{
    Stopwatch& stopwatch = sceneRoot().add<Stopwatch>(settlingSeconds, measuredSeconds, std::move(holds));
    simulation.engine().isQuitting = false;
    simulation.engine().runUntilQuit();
    return stopwatch.measured;
}

nlohmann::json measureScreen(const std::string& scene, bool unfocused, bool musicOff)
{
    Simulation simulation({.window = true});
    startManagers();
    if (musicOff)
        Settings::setAllowBackgroundMusic(false);
    sceneCatalogue().at(scene)(simulation);
    if (unfocused) {
        // After the window system has given the window its focus.
        simulation.run(2);
        simulation.engine().runFrame(Simulation::FRAME_SECONDS, {WindowEvent::FOCUS_LOST});
    }
    return measureSpan(simulation, SETTLING_SECONDS, MEASURED_SECONDS).figures();
}

/// A game as it waits for swipes: each grid is answered well before its time runs out, and only its waiting counts,
/// so that neither the swipes nor the end of the game weigh in.
nlohmann::json measureBetweenSwipes()
{
    constexpr double GRID_SETTLING_SECONDS = 1;
    constexpr int GRIDS = 4;
    constexpr double GRID_MEASURED_SECONDS = MEASURED_SECONDS / GRIDS;
    Simulation simulation({.window = true});
    startManagers();
    sceneCatalogue().at("game")(simulation);
    GameTable table(simulation);
    Measured measured;
    for (int grid = 0; grid < GRIDS; ++grid) {
        if (grid > 0) {
            table.swipe(table.rightAnswer());
            table.awaitGrid();
        }
        measured += measureSpan(simulation, GRID_SETTLING_SECONDS, GRID_MEASURED_SECONDS,
                                [&] { return table.isGridWaiting(); });
    }
    return measured.figures();
}

struct FrameTimes : Trackable {
    std::vector<double> milliseconds;
};

nlohmann::json measureGame()
{
    Simulation simulation({.window = true});
    startManagers();
    FrameTimes times;
    std::vector<double>& frames = times.milliseconds;
    const auto start = Clock::now();
    simulation.frameDone.connect(times, [&](double seconds) {
        if (Seconds(Clock::now() - start).count() > FIRST_SECOND)
            frames.push_back((seconds + simulation.engine().lastFrame.presentSeconds) * 1000);
    });
    playGames(simulation, {.bot = "sloppy", .games = 1});
    std::ranges::sort(frames);
    const auto at = [&](double fraction) {
        return frames.empty() ? 0 : frames[static_cast<std::size_t>(fraction * static_cast<double>(frames.size() - 1))];
    };
    constexpr double LONG_FRAME_MS = 50;
    return {{"frames", frames.size()},
            {"p99Ms", at(0.99)},
            {"worstMs", at(1)},
            {"over50Ms", std::ranges::count_if(frames, [](double ms) { return ms > LONG_FRAME_MS; })}};
}

/// Frame times in milliseconds, sorted, as quantiles.
nlohmann::json quantiles(std::vector<double> milliseconds)
{
    std::ranges::sort(milliseconds);
    const auto at = [&](double fraction) {
        return milliseconds.empty()
                   ? 0
                   : milliseconds[static_cast<std::size_t>(fraction * static_cast<double>(milliseconds.size() - 1))];
    };
    return {{"frames", milliseconds.size()}, {"p50Ms", at(0.5)}, {"p90Ms", at(0.9)}, {"worstMs", at(1)}};
}

nlohmann::json measureSlides()
{
    constexpr int SLIDES = 8;
    constexpr float SETTLING = 3;
    constexpr float SLIDE_SECONDS = 1.5;
    Simulation simulation({.window = true});
    startManagers();
    sceneCatalogue().at("opening")(simulation);
    simulation.run(SETTLING);
    FrameTimes whole;
    FrameTimes partial;
    simulation.frameDone.connect(whole, [&](double seconds) {
        const Engine::FrameReport& frame = simulation.engine().lastFrame;
        if (frame.drawn)
            (frame.damagedShare >= 1 ? whole : partial).milliseconds.push_back((seconds + frame.presentSeconds) * 1000);
    });
    for (int slide = 0; slide < SLIDES; ++slide) {
        ScreenChangeHandler::screenChangeHandler->onToolboxButtonClick();
        simulation.run(SLIDE_SECONDS);
        simulation.pressBack();
        simulation.run(SLIDE_SECONDS);
    }
    return {{"whole", quantiles(whole.milliseconds)}, {"partial", quantiles(partial.milliseconds)}};
}

} // namespace
} // namespace bristlow

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto has = [&](std::string_view option) { return std::ranges::find(arguments, option) != arguments.end(); };
    if (arguments.size() >= 2 && arguments[0] == "screen") {
        std::cout << bristlow::measureScreen(arguments[1], has("--unfocused"), has("--music-off")) << std::endl;
    } else if (!arguments.empty() && arguments[0] == "swipes") {
        std::cout << bristlow::measureBetweenSwipes() << std::endl;
    } else if (!arguments.empty() && arguments[0] == "game") {
        std::cout << bristlow::measureGame() << std::endl;
    } else if (!arguments.empty() && arguments[0] == "slides") {
        std::cout << bristlow::measureSlides() << std::endl;
    } else {
        std::cerr << "usage: window-figures screen SCENE [--unfocused] [--music-off] | swipes | game | slides\n";
        return 2;
    }
}
