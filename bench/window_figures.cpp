// Figures that need a real window, for bench/run. Prints one JSON line.
//   window-figures screen SCENE [--unfocused] [--music-off]
//                                                the processor's time and the share of the canvas redrawn, at rest
//   window-figures game                          every frame of a whole game, presenting included
//   window-figures slides                        the frames that redraw the whole canvas, as the options slide in
//                                                over the opening and out again
#include "app/start_up.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "foundation/settings/settings.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/play/play_command.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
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

/// Lets the engine's own loop run, with its sleeping, and ends it once the figures are taken.
class Stopwatch : public Component {
public:
    nlohmann::json figures;

protected:
    void onUpdate() override
    {
        const double elapsed = Seconds(Clock::now() - start_).count();
        if (!begun_ && elapsed >= SETTLING_SECONDS) {
            begun_ = true;
            processor_ = processorSeconds();
            totals_ = Engine::current().drawingTotals;
        } else if (begun_ && elapsed >= SETTLING_SECONDS + MEASURED_SECONDS) {
            const Engine::DrawingTotals now = Engine::current().drawingTotals;
            const auto frames = static_cast<double>(now.frames - totals_.frames);
            figures = {{"cpuPercent", (processorSeconds() - processor_) / MEASURED_SECONDS * 100},
                       {"frames", frames},
                       {"drawn", now.drawn - totals_.drawn},
                       {"redrawnPercent", (now.damagedShare - totals_.damagedShare) / std::max(1., frames) * 100}};
            Application::quit();
        }
    }

private:
    Clock::time_point start_ = Clock::now();
    bool begun_ = false;
    double processor_ = 0;
    Engine::DrawingTotals totals_;
};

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
    Stopwatch& stopwatch = sceneRoot().add<Stopwatch>();
    simulation.engine().runUntilQuit();
    return stopwatch.figures;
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
    } else if (!arguments.empty() && arguments[0] == "game") {
        std::cout << bristlow::measureGame() << std::endl;
    } else if (!arguments.empty() && arguments[0] == "slides") {
        std::cout << bristlow::measureSlides() << std::endl;
    } else {
        std::cerr << "usage: window-figures screen SCENE [--unfocused] [--music-off] | game | slides\n";
        return 2;
    }
}
