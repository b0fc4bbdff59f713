/*
 * Sends a playback to a point in time and works out from there which loop it is in, what to show
 * and which actions to run. seek() turns the time into a loop and a position, and show() applies
 * it: a ValuePlayback eases it into its step function, a Timeline hands it on to the seek() of its
 * children. THE_END takes the same path, so completing a sequence also reaches the children it
 * still drives.
 */
#include "engine/tween/playback.h"

#include "engine/core/log.h"

#include <algorithm>
#include <utility>

namespace bristlow {
namespace {

/// Takes a copy: the action may replace itself.
void run(Action action) // NOLINT(performance-unnecessary-value-param)
{
    if (action)
        runGuarded(action);
}

} // namespace

double Playback::duration() const
{
    return loops == FOREVER ? THE_END : delay + length() * loops;
}

// Any action may kill or complete this playback, hence the checks after each.
void Playback::seek(double time)
{
    const bool ends = time >= duration();
    if (!isAlive())
        return;
    if (ends && atEnd_) {
        // Still active only when its last update action is asking for the end.
        if (isActive())
            finish();
        return;
    }
    elapsed_ = time;
    if (!started_) {
        if (time < delay)
            return;
        started_ = true;
        run(onStart);
        if (!isAlive())
            return;
    }

    const double played = std::max(0.0, time - delay);
    const bool loopsInTime = !ends && loops != 1 && length() > 0;
    // With a delay of 1, a length of 2 and 3 loops, time 4.5 gives 3.5 played, loop 1 and position
    // 1.5, which a YOYO turns into 0.5.
    const int loop = loopsInTime ? static_cast<int>(played / length()) : ends ? loops - 1 : 0;
    if (!passLoopsUpTo(loop))
        return;
    // A length may be infinite; the test of loop_ avoids 0 * infinity, which is NaN.
    show(directed(ends ? THE_END : played - (loop_ ? loop_ * length() : 0)));
    // Set before onUpdate runs: a complete() made by that action then takes the early branch above
    // instead of running onUpdate again without end.
    atEnd_ = ends;
    if (isAlive())
        run(onUpdate);
    if (ends && isActive())
        finish();
}

void Playback::complete()
{
    seek(THE_END);
    kill();
}

void Playback::rewind()
{
    if (!isAlive())
        return;
    rewindLoop();
    elapsed_ = 0;
    loop_ = 0;
    started_ = atEnd_ = finished_ = false;
}

bool Playback::passLoopsUpTo(int loop)
{
    while (loop_ < loop) {
        show(directed(THE_END));
        if (!isAlive())
            return false;
        ++loop_;
        // After loop 0 a YOYO stays at its far end and plays back from there; it is rewound when
        // loop_ reaches 2, 4 and so on.
        if (loopType == LoopType::RESTART || loop_ % 2 == 0)
            rewindLoop();
    }
    return true;
}

double Playback::directed(double position) const
{
    const bool backwards = loopType == LoopType::YOYO && loop_ % 2 == 1;
    return backwards ? std::max(0.0, length() - position) : position;
}

void Playback::finish()
{
    finished_ = true;
    run(onComplete);
    if (!parent)
        kill();
}

void ValuePlayback::show(double position)
{
    try {
        if (!step_)
            step_ = begin_();
        step_(position >= seconds_ ? 1 : applyEase(ease, static_cast<float>(position / seconds_)));
    } catch (const std::exception& error) {
        logError("A tween failed: {}", error.what());
        kill();
    }
}

void ValuePlayback::rewindLoop()
{
    if (step_ && seconds_ > 0)
        show(0);
}

void Timeline::add(double start, std::shared_ptr<Playback> child, double seconds)
{
    if (child && child.get() != this) {
        const double headStart = child->elapsed();
        // A child of 3 seconds that has already played 1 takes up 2 here.
        seconds = child->duration() - headStart;
        child->parent = this;
        // Steps with the same start keep the order in which they were added.
        const auto place = std::ranges::upper_bound(steps_, start, {}, &Step::start);
        steps_.insert(place, {start, headStart, std::move(child)});
    }
    lastStart_ = start;
    length_ = std::max(length_, start + seconds);
}

void Timeline::kill()
{
    Playback::kill();
    for (const Step& step : steps_) {
        if (step.child->parent == this) {
            step.child->parent = nullptr;
            step.child->kill();
        }
    }
}

void Timeline::show(double position)
{
    if (ease != Ease::Linear && position < length_ && length_ < THE_END)
        position = length_ * applyEase(ease, static_cast<float>(position / length_));

    // Bounces and yoyos go back in time: undo the later steps first.
    for (std::size_t index = steps_.size(); index-- > 0 && steps_[index].start > position;)
        if (std::exchange(steps_[index].entered, false))
            seekChild(index, steps_[index].start);

    for (std::size_t index = 0; index < steps_.size() && steps_[index].start <= position && isAlive(); ++index) {
        steps_[index].entered = true;
        seekChild(index, position);
    }
}

void Timeline::rewindLoop()
{
    // Last step first: where two steps change the same value, the start value of the earlier one
    // is what remains.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        step->entered = false;
        step->headStart = 0;
        if (step->child->parent == this)
            step->child->rewind();
    }
}

void Timeline::seekChild(std::size_t index, double position)
{
    // A copy, because an action of the child may add steps and so move the vector's elements.
    const Step step = steps_[index];
    // A step appended after an endless one starts at infinity, and infinity minus infinity would
    // be NaN.
    if (step.child->parent == this)
        step.child->seek(position == THE_END ? THE_END : step.headStart + position - step.start);
}

} // namespace bristlow
