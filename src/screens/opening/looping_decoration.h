// A decoration with one endless loop, which plays only while the decoration is on show.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bristlow {

class LoopingDecoration : public Component {
public:
    bool isLooping() const { return loop_.isPlaying(); }
    // Kept by design: nothing in the game calls it.
    void pauseOrResumeAnimation() const { isLooping() ? loop_.pause() : loop_.play(); }
    /// Goes straight to the loop, without the entrance that leads up to it.
    virtual void prepareForHomeScreenReload() = 0;

protected:
    bool hasLoop() const { return loop_.isActive(); }
    /// Repeats `cycle` in place of any earlier loop. Begun behind a menu, it waits for the menu to close.
    void startLoop(const Tween& cycle)
    {
        loop_.kill();
        loop_ = cycle.loops(FOREVER);
        if (!isRunning())
            loop_.pause();
    }

private:
    void onEnable() override { loop_.play(); }
    void onDisable() override { loop_.pause(); }

    Tween loop_;
};

} // namespace bristlow
