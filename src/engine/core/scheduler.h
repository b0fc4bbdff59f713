// Keeps frame time, and runs the routines whose wait is over.
#pragma once

#include "engine/core/time.h"

#include <optional>
#include <vector>

namespace bristlow {

struct Routine::State {
    enum class Clock { SCALED, UNSCALED, FRAMES };

    Lifetime owner;
    Clock clock = Clock::SCALED;
    double due = 0;
    Action action;

    bool isPending() const { return action && !owner.expired(); }
};

class Scheduler {
public:
    /// How far the game's own clock moves in one frame at most: a stall, or a wait for input in the pause, is no play.
    static constexpr float LONGEST_SCALED_SECONDS = 0.25f;

    float scale = 1;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frameCount = 0;

    void beginFrame(float seconds);
    /// This frame's seconds on the game's own clock.
    float scaledDelta() const;
    Routine schedule(const Trackable& owner, Routine::State::Clock clock, double wait, Action action);
    /// Routines scheduled meanwhile wait for the next frame at least.
    void runRoutines();
    /// Real seconds until the next routine is due, if one is.
    std::optional<double> secondsToNextRoutine() const;

private:
    double now(Routine::State::Clock clock) const;
    bool isDue(const Routine::State& routine) const;

    std::vector<std::shared_ptr<Routine::State>> routines_;
};

} // namespace bristlow
