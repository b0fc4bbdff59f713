// Frame time in seconds, and routines that wait for it.
#pragma once

#include "engine/core/signal.h"

#include <cstdint>

namespace bristlow {

namespace Time {
/// This frame's length times the time scale.
float delta();
float unscaledDelta();
/// Scaled time since the start.
double elapsed();
double unscaledElapsed();
std::int64_t frameCount();

float scale();
/// 0 stops scaled tweens and routines at once, within the frame.
void setScale(float scale);
} // namespace Time

/// A step that is waiting to run. It dies with its owner, but goes on while the owner is inactive.
class Routine {
public:
    struct State;

    Routine() = default;
    explicit Routine(std::weak_ptr<State> state) : state_(std::move(state)) {}

    bool isPending() const;
    void cancel() const;

private:
    std::weak_ptr<State> state_;
};

Routine afterSeconds(const Trackable& owner, float seconds, Action action);
Routine afterUnscaledSeconds(const Trackable& owner, float seconds, Action action);
/// Counts frames also while the time scale is 0.
Routine afterFrames(const Trackable& owner, int frames, Action action);

inline Routine nextFrame(const Trackable& owner, Action action)
{
    return afterFrames(owner, 1, std::move(action));
}

} // namespace bristlow
