// An analogue dial. It keeps its own colours on any block, and also serves as a picture outside the grid.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class ClockTimeDisplayUI : public Component {
public:
    // The point of each hand that stays on the dial's centre.
    Vec2 minuteHandPivot{0.5, 0};
    Vec2 hourHandPivot{0.5, 0};
    // Each points to twelve when unturned.
    Handle<Node> minuteHandRectTransform;
    Handle<Node> hourHandRectTransform;

    /// Runs the clock forward from twelve to this time.
    Sequence setClockTime(int hours, int minutes, float duration);
    Sequence runRotatingClockwiseInfiniteAnimation(float durationOfMinuteHandCompleteRotation);
    Sequence runRotatingAntiClockwiseInfiniteAnimation(float durationOfMinuteHandCompleteRotation);

private:
    Sequence runFromTwelve(float minutes, float duration);
};

/// The largest dial that fits the parent.
Node& buildClock(Node& parent);

} // namespace bristlow
