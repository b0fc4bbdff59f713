// The timer's look: the time in a dark pill, and a bar that runs out towards it.
#pragma once

#include "session/timer/game_timer.h"

namespace bristlow {

/// Keeps a square at either end of the bar free, once the bar has a size.
class TimerSliderSizer : public Component {
public:
    Handle<Node> leftPanel;
    Handle<Node> fillArea;
    Handle<Node> handleSlideArea;

private:
    void onUpdate() override;
};

/// Makes its node as wide as it is high, once it has a height.
class TimerHandleSizer : public Component {
    void onUpdate() override;
};

struct TimerBar {
    static constexpr Vec2 SIZE{720, 65};

    Node& root;
    GameTimer& timer;
    Graphic& fill;
    /// For a marker at some time left.
    Node& handleArea;
};

/// The caller gives the timer its grid, its character and its badge.
TimerBar buildTimerBar(Node& parent, const Anchors& anchors);

} // namespace bristlow
