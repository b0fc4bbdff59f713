// Tweens and sequences. Both play by themselves from the next tween step on, and die with their owner.
// The classes here are weak handles: copy them freely; on an empty or finished one every operation does nothing.
#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

#include <type_traits>

namespace bristlow {

class Playback;

enum class LoopType { RESTART, YOYO };
inline constexpr int FOREVER = -1;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    // Set these before putting the tween into a sequence.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// How often it plays in all, or FOREVER.
    Tween loops(int count, LoopType type = LoopType::RESTART) const;
    /// Ignores the time scale.
    Tween unscaled() const;

    // Each replaces the action set before. What an action captures must outlive the tween's owner.
    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    Tween onComplete(Action action) const;

    Tween pause() const;
    Tween play() const;
    /// Stops where it is; no action runs. A sequence takes its children with it.
    void kill() const;
    /// Jumps to the end now. The start action, the callbacks and the completion action each run exactly once.
    void complete() const;

    /// Neither finished nor killed; it may be paused.
    bool isActive() const;
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }
    /// With its delay and loops.
    float duration() const;
    float elapsed() const;

protected:
    /// Null unless active.
    std::shared_ptr<Playback> playback() const;

private:
    friend class Sequence;
    std::weak_ptr<Playback> playback_;
};

/// Plays tweens, other sequences and callbacks on one timeline. One that is already playing is taken in with
/// the time it has left; an empty or finished one takes no time. An empty sequence completes on its first step.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything added so far has ended.
    Sequence append(const Tween& tween) const;
    /// Starts where the step added just before it started.
    Sequence join(const Tween& tween) const;
    Sequence insert(float time, const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(Action action) const;
    Sequence insertCallback(float time, Action action) const;

    /// Eases the whole timeline.
    Sequence ease(Ease ease) const { return Tween::ease(ease), *this; }
    Sequence delay(float seconds) const { return Tween::delay(seconds), *this; }
    Sequence loops(int count, LoopType type = LoopType::RESTART) const { return Tween::loops(count, type), *this; }
    Sequence unscaled() const { return Tween::unscaled(), *this; }
    Sequence onStart(Action action) const { return Tween::onStart(std::move(action)), *this; }
    Sequence onUpdate(Action action) const { return Tween::onUpdate(std::move(action)), *this; }
    Sequence onComplete(Action action) const { return Tween::onComplete(std::move(action)), *this; }
    Sequence pause() const { return Tween::pause(), *this; }
};

Sequence makeSequence(const Trackable& owner);

/// Applies eased progress from 0 to 1.
using TweenStep = std::function<void(float progress)>;
/// The general tween: `begin` runs once, after the delay, and returns what to do at each step.
Tween makeTween(const Trackable& owner, float seconds, std::function<TweenStep()> begin);

/// Tweens any value that has a `mix`: float, Vec2, Anchors, Color. The start value is read after the delay.
template <class Getter, class Setter>
Tween tweenValue(const Trackable& owner, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to,
                 float seconds)
{
    return makeTween(owner, seconds, [=]() -> TweenStep {
        return [=, from = get()](float progress) { set(mix(from, to, progress)); };
    });
}

/// Kills every tween and sequence of this owner; a node's tweens are owned by the node.
void killTweensOf(const Trackable& owner);
void completeTweensOf(const Trackable& owner);

/// Runs the action when the tween has completed, after its own completion action; at once if it is not active.
/// Returns the sequence that now holds the tween.
Sequence whenDone(const Trackable& owner, const Tween& tween, Action action);

} // namespace bristlow
