/*
 * Turns calls on a handle into changes to the playback behind it, and makes new playbacks by
 * adding them to the Tweener of the current engine. Except for kill(), the calls reach the
 * playback through playback(), which is null once it is gone, killed or finished, so that they
 * then do nothing. A sequence casts that pointer to its Timeline and gives it the other tween's
 * playback, which from then on has the timeline as its parent.
 */
#include "engine/tween/tween.h"

#include "engine/engine.h"

#include <algorithm>

namespace bristlow {
namespace {

Tweener& tweener()
{
    return Engine::current().tweener;
}

// T is deduced from the field alone, so the float given to delay() converts to the double it is
// stored in.
template <class T>
void assign(const std::shared_ptr<Playback>& playback, T Playback::*field, std::type_identity_t<T> value)
{
    if (playback)
        (*playback).*field = std::move(value);
}

std::shared_ptr<Timeline> asTimeline(const std::shared_ptr<Playback>& playback)
{
    return std::dynamic_pointer_cast<Timeline>(playback);
}

/// A callback is an empty sequence that completes at its time.
Tween callback(Action action)
{
    // An empty timeline has length 0, so the first seek at or past its start ends it and runs the
    // action.
    return makeSequence(sceneRoot()).onComplete(std::move(action));
}

} // namespace

void setDefaultEase(Ease ease)
{
    tweener().defaultEase = ease;
}

Ease defaultEase()
{
    return tweener().defaultEase;
}

Tween Tween::ease(Ease ease) const
{
    assign(playback(), &Playback::ease, ease);
    return *this;
}

Tween Tween::delay(float seconds) const
{
    assign(playback(), &Playback::delay, std::max(0.f, seconds));
    return *this;
}

Tween Tween::loops(int count, LoopType type) const
{
    // A count of 0 plays once, and -3 means FOREVER just as -1 does.
    assign(playback(), &Playback::loops, count < 0 ? FOREVER : std::max(1, count));
    assign(playback(), &Playback::loopType, type);
    return *this;
}

Tween Tween::unscaled() const
{
    assign(playback(), &Playback::unscaled, true);
    return *this;
}

Tween Tween::onStart(Action action) const
{
    assign(playback(), &Playback::onStart, std::move(action));
    return *this;
}

Tween Tween::onUpdate(Action action) const
{
    assign(playback(), &Playback::onUpdate, std::move(action));
    return *this;
}

Tween Tween::onComplete(Action action) const
{
    assign(playback(), &Playback::onComplete, std::move(action));
    return *this;
}

Tween Tween::pause() const
{
    assign(playback(), &Playback::paused, true);
    return *this;
}

Tween Tween::play() const
{
    assign(playback(), &Playback::paused, false);
    return *this;
}

void Tween::kill() const
{
    // Also a finished one, which a looping sequence would otherwise play again.
    if (const auto living = playback_.lock())
        living->kill();
}

void Tween::complete() const
{
    if (const auto active = playback())
        active->complete();
}

bool Tween::isActive() const
{
    return playback() != nullptr;
}

bool Tween::isPlaying() const
{
    const auto active = playback();
    const Playback* driver = active.get();
    // The Tweener steps only playbacks without a parent, so the outermost one's pause flag
    // decides; that of a child has no effect.
    while (driver && driver->parent)
        driver = driver->parent;
    return driver && !driver->paused;
}

float Tween::duration() const
{
    const auto active = playback();
    return active ? static_cast<float>(active->duration()) : 0;
}

float Tween::elapsed() const
{
    const auto active = playback();
    return active ? static_cast<float>(active->elapsed()) : 0;
}

std::shared_ptr<Playback> Tween::playback() const
{
    auto living = playback_.lock();
    return living && living->isActive() ? living : nullptr;
}

Sequence Sequence::append(const Tween& tween) const
{
    // An inactive tween arrives as null and becomes a step of 0 seconds, which still moves the
    // start that a following join() uses.
    if (const auto timeline = asTimeline(playback()))
        timeline->add(timeline->length(), tween.playback());
    return *this;
}

Sequence Sequence::join(const Tween& tween) const
{
    if (const auto timeline = asTimeline(playback()))
        timeline->add(timeline->lastStart(), tween.playback());
    return *this;
}

Sequence Sequence::insert(float time, const Tween& tween) const
{
    if (const auto timeline = asTimeline(playback()))
        timeline->add(std::max(0.f, time), tween.playback());
    return *this;
}

Sequence Sequence::appendInterval(float seconds) const
{
    if (const auto timeline = asTimeline(playback()))
        timeline->add(timeline->length(), nullptr, seconds);
    return *this;
}

Sequence Sequence::appendCallback(Action action) const
{
    // Tested before callback() makes anything: its playback goes straight into the Tweener, and
    // without a timeline to take it in it would run the action by itself.
    return isActive() ? append(callback(std::move(action))) : *this;
}

Sequence Sequence::insertCallback(float time, Action action) const
{
    return isActive() ? insert(time, callback(std::move(action))) : *this;
}

Sequence makeSequence(const Trackable& owner)
{
    // The Tweener's list owns the playback; the handle returned holds only a weak pointer.
    return Sequence(tweener().add(std::make_shared<Timeline>(owner)));
}

Tween makeTween(const Trackable& owner, float seconds, std::function<TweenStep()> begin)
{
    // The default ease is read now, so a later setDefaultEase() does not change this tween.
    return Tween(
        tweener().add(std::make_shared<ValuePlayback>(owner, defaultEase(), std::max(0.f, seconds), std::move(begin))));
}

void killTweensOf(const Trackable& owner)
{
    for (const auto& playback : tweener().ownedBy(owner))
        playback->kill();
}

void completeTweensOf(const Trackable& owner)
{
    // ownedBy() returns a list of its own, so completion actions may make new tweens during the
    // loop. One that an earlier action has already finished is skipped by complete().
    for (const auto& playback : tweener().ownedBy(owner))
        Tween(playback).complete();
}

Sequence whenDone(const Trackable& owner, const Tween& tween, Action action)
{
    // The child finishes inside the sequence's show(), before the sequence itself does, which puts
    // its completion action first. A killed tween counts as inactive, so the action runs for it
    // too.
    if (tween)
        return makeSequence(owner).append(tween).onComplete(std::move(action));
    if (action)
        action();
    return {};
}

} // namespace bristlow
