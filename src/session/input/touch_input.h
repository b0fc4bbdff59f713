// Turns quick drags into swipes. One that starts on something laid over this node's scene, such as a dialog, is none.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "rules/core/swipe.h"

namespace bristlow {

struct SwipeGesture {
    SwipeDirection swipeDirection = SwipeDirection::LEFT_TO_RIGHT;
    Vec2 startPosition;
    Vec2 endPosition;
};

class TouchInput : public Component {
public:
    static constexpr float minSwipeDist = 50;
    static constexpr float maxSwipeTime = 1.5f;

    Signal<const SwipeGesture&> onSwipe;
    bool allowSwipeGestureDetection = false;

private:
    void onUpdate() override;
    void begin(Vec2 position);
    void end(Vec2 position);

    double fingerStartTime_ = 0;
    Vec2 fingerStartPos_;
    bool isSwipe_ = false;
};

} // namespace bristlow
