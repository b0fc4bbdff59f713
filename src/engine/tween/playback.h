// What stands behind the Tween and Sequence handles. A playback is sent to a point in time rather than stepped,
// so that completing early, easing a whole sequence and looping are all the same operation.
#pragma once

#include "engine/tween/tween.h"

#include <limits>
#include <vector>

namespace bristlow {

class Playback {
public:
    static constexpr double THE_END = std::numeric_limits<double>::infinity();

    Playback(const Trackable& owner, Ease easing) : ease(easing), owner_(owner.lifetime()) {}
    virtual ~Playback() = default;

    Ease ease;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::RESTART;
    bool unscaled = false;
    bool paused = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    /// The timeline that drives this playback; without one the Tweener does.
    const Playback* parent = nullptr;

    bool isOwnedBy(const Trackable& owner) const { return owner.hasLifetime(owner_); }
    /// Also true when finished, for as long as a timeline may still rewind it.
    bool isAlive() const { return !killed_ && !owner_.expired(); }
    bool isActive() const { return isAlive() && !finished_; }
    double elapsed() const { return elapsed_; }
    double duration() const;

    void seek(double time);
    void complete();
    /// Back to before its start, for the next loop of its timeline.
    void rewind();
    virtual void kill() { killed_ = true; }

protected:
    /// Of one loop.
    virtual double length() const = 0;
    /// `position` runs from 0 to the length, or is THE_END.
    virtual void show(double position) = 0;
    virtual void rewindLoop() = 0;

private:
    bool passLoopsUpTo(int loop);
    double directed(double position) const;
    void finish();

    Lifetime owner_;
    double elapsed_ = 0;
    int loop_ = 0;
    bool started_ = false;
    bool atEnd_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

class ValuePlayback : public Playback {
public:
    ValuePlayback(const Trackable& owner, Ease easing, double seconds, std::function<TweenStep()> begin)
        : Playback(owner, easing), seconds_(seconds), begin_(std::move(begin))
    {
    }

private:
    double length() const override { return seconds_; }
    void show(double position) override;
    void rewindLoop() override;

    double seconds_;
    std::function<TweenStep()> begin_;
    TweenStep step_;
};

class Timeline : public Playback {
public:
    explicit Timeline(const Trackable& owner) : Playback(owner, Ease::Linear) {}

    double length() const override { return length_; }
    double lastStart() const { return lastStart_; }
    /// `child` may be null: the step then only reserves `seconds`.
    void add(double start, std::shared_ptr<Playback> child, double seconds = 0);
    void kill() override;

private:
    struct Step {
        double start = 0;
        /// How far the child had already played when it was taken in.
        double headStart = 0;
        std::shared_ptr<Playback> child;
        bool entered = false;
    };

    void show(double position) override;
    void rewindLoop() override;
    void seekChild(std::size_t index, double position);

    std::vector<Step> steps_;
    double length_ = 0;
    double lastStart_ = 0;
};

} // namespace bristlow
