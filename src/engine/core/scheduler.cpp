/*
 * Advances the game's clocks and runs delayed actions once due. Each routine stores a due time on
 * the scaled, unscaled or frame clock, which runRoutines compares with the clocks as beginFrame
 * last left them.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"

#include <algorithm>
#include <utility>

namespace bristlow {

using Clock = Routine::State::Clock;

void Scheduler::beginFrame(float seconds)
{
    unscaledDelta = seconds;
    // Only scaled time is capped; the unscaled clock takes the whole frame.
    elapsed += std::min(seconds, LONGEST_SCALED_SECONDS) * scale;
    unscaledElapsed += seconds;
    ++frameCount;
}

float Scheduler::scaledDelta() const
{
    // At the scale of now: a frame that resumes the game after a long wait in the pause moves it one step at most.
    return std::min(unscaledDelta, LONGEST_SCALED_SECONDS) * scale;
}

Routine Scheduler::schedule(const Trackable& owner, Clock clock, double wait, Action action)
{
    // The wait is in the clock's own unit: on FRAMES, 2 asked for at frame 10 falls due at 12.
    Routine::State state{owner.lifetime(), clock, now(clock) + wait, std::move(action)};
    return Routine(routines_.emplace_back(std::make_shared<Routine::State>(std::move(state))));
}

void Scheduler::runRoutines()
{
    // The count is fixed first, so routines added by an action wait for the next call. Indexing
    // survives the list growing meanwhile.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index)
        if (const auto routine = routines_[index]; routine->isPending() && isDue(*routine))
            runGuarded(std::exchange(routine->action, nullptr));
    std::erase_if(routines_, [](const auto& routine) { return !routine->isPending(); });
}

double Scheduler::now(Clock clock) const
{
    if (clock == Clock::FRAMES)
        return static_cast<double>(frameCount);
    return clock == Clock::SCALED ? elapsed : unscaledElapsed;
}

std::optional<double> Scheduler::secondsToNextRoutine() const
{
    std::optional<double> soonest;
    for (const auto& routine : routines_) {
        if (!routine->isPending() || (routine->clock == Clock::SCALED && scale <= 0))
            continue;
        // Scaled time left is turned into real seconds: 3 left at scale 2 take 1.5. The check
        // above keeps the scale from being zero.
        const double left = routine->clock == Clock::FRAMES   ? 0
                            : routine->clock == Clock::SCALED ? (routine->due - elapsed) / scale
                                                              : routine->due - unscaledElapsed;
        soonest = std::min(soonest.value_or(left), std::max(0., left));
    }
    return soonest;
}

bool Scheduler::isDue(const Routine::State& routine) const
{
    // While the scale is zero, even a scaled routine already due holds back.
    return now(routine.clock) >= routine.due && (routine.clock != Clock::SCALED || scale > 0);
}

} // namespace bristlow
