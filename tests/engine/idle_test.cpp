#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ports/display.h"
#include "support/fixtures.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace bristlow {
namespace {

/// Stands in for the window on the real loop: nothing ever happens, and each wait for input is waited out in full.
class WaitingDisplay : public Display {
public:
    std::vector<float> waits;

    std::vector<InputEvent> takeEvents(float seconds) override
    {
        waits.push_back(seconds);
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        return {};
    }
    float pixelsPerUnit() const override { return 1; }
    void present(const DrawList& /*frame*/) override {}
    Bitmap capture(const DrawList& /*frame*/, float /*pixelsPerUnit*/) override { return {}; }
};

using Idling = SceneTest;

// A still screen wakes now and then for whatever may come; paused, it waits as long as it does in the background, yet
// still wakes in time for a routine on real time, and the time it waited is the game's in full.
TEST_F(Idling, APausedGameWaitsLongestForInputAndItsRealTimeKeepsUp)
{
    const auto display = std::make_shared<WaitingDisplay>();
    ports().display = display;
    for (const auto& [scale, longestWait] : {std::pair{1.f, 0.2f}, {0.f, 1.f}}) {
        restartEngine();
        display->waits.clear();
        Time::setScale(scale);
        constexpr float QUIT_AFTER_SECONDS = 2.5;
        afterUnscaledSeconds(sceneRoot(), QUIT_AFTER_SECONDS, [] { Application::quit(); });
        engine().runUntilQuit();

        EXPECT_FLOAT_EQ(std::ranges::max(display->waits), longestWait) << "scale " << scale;
        float waited = 0;
        for (const float wait : display->waits)
            waited += wait;
        EXPECT_LE(waited, engine().scheduler.unscaledElapsed);
    }
}

// Resumed after a long wait in the pause, the game's own clock moves one step at most, as after a stall.
TEST_F(Idling, AGameResumedAfterALongWaitInThePauseLosesNoTime)
{
    ports().display = std::make_shared<WaitingDisplay>();
    restartEngine();
    Time::setScale(0);
    float waited = 0;
    float step = 0;
    constexpr float RESUME_AFTER_SECONDS = 2.2f;
    afterUnscaledSeconds(sceneRoot(), RESUME_AFTER_SECONDS, [&] {
        Time::setScale(1);
        waited = Time::unscaledDelta();
        step = Time::delta();
        Application::quit();
    });
    engine().runUntilQuit();

    EXPECT_FLOAT_EQ(step, std::min(waited, Scheduler::LONGEST_SCALED_SECONDS)) << "after a wait of " << waited << " s";
}

} // namespace
} // namespace bristlow
