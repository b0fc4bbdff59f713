/*
 * Passes each read of frame time and each new routine on to the scheduler of the current engine,
 * which is looked up afresh on every call, so nothing is held here in between.
 */
#include "engine/core/time.h"

#include "engine/engine.h"

namespace bristlow {
namespace {

Scheduler& scheduler()
{
    return Engine::current().scheduler;
}

} // namespace

float Time::delta()
{
    return scheduler().scaledDelta();
}

float Time::unscaledDelta()
{
    return scheduler().unscaledDelta;
}

double Time::elapsed()
{
    return scheduler().elapsed;
}

double Time::unscaledElapsed()
{
    return scheduler().unscaledElapsed;
}

std::int64_t Time::frameCount()
{
    return scheduler().frameCount;
}

float Time::scale()
{
    return scheduler().scale;
}

void Time::setScale(float scale)
{
    scheduler().scale = scale;
}

bool Routine::isPending() const
{
    // The handle holds its state weakly, so a default-made one, or one whose state is gone, locks
    // to null and is not pending.
    const auto state = state_.lock();
    return state && state->isPending();
}

void Routine::cancel() const
{
    // Without its action the state counts as not pending, for every copy of this handle; it is not
    // taken out of the scheduler's list here.
    if (const auto state = state_.lock())
        state->action = nullptr;
}

Routine afterSeconds(const Trackable& owner, float seconds, Action action)
{
    return scheduler().schedule(owner, Routine::State::Clock::SCALED, seconds, std::move(action));
}

Routine afterUnscaledSeconds(const Trackable& owner, float seconds, Action action)
{
    return scheduler().schedule(owner, Routine::State::Clock::UNSCALED, seconds, std::move(action));
}

Routine afterFrames(const Trackable& owner, int frames, Action action)
{
    return scheduler().schedule(owner, Routine::State::Clock::FRAMES, frames, std::move(action));
}

} // namespace bristlow
