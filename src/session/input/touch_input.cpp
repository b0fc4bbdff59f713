/*
 * Follows a touch from its start to its end and emits a swipe if it was quick and long enough. The
 * start decides whether the touch counts, and the end decides its direction.
 */
#include "session/input/touch_input.h"

#include "engine/core/time.h"

namespace bristlow {
namespace {

/// An exact diagonal counts as vertical.
SwipeDirection directionAlong(Vec2 travel)
{
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x > 0 ? SwipeDirection::LEFT_TO_RIGHT : SwipeDirection::RIGHT_TO_LEFT;
    return travel.y > 0 ? SwipeDirection::DOWN_TO_UP : SwipeDirection::UP_TO_DOWN;
}

} // namespace

void TouchInput::onUpdate()
{
    // Switching detection off in mid-drag forgets the drag, so a release after it is switched on
    // again emits nothing.
    if (!allowSwipeGestureDetection) {
        isSwipe_ = false;
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::BEGAN)
            begin(touch.position);
        else if (touch.phase == TouchPhase::ENDED)
            end(touch.position);
        else if (touch.phase == TouchPhase::CANCELLED)
            isSwipe_ = false;
    }
}

void TouchInput::begin(Vec2 position)
{
    const std::vector<Node*> hits = Input::hitsAt(position);
    isSwipe_ = hits.empty() || hits.front()->isWithin(node());
    fingerStartTime_ = Time::elapsed();
    fingerStartPos_ = position;
}

void TouchInput::end(Vec2 position)
{
    const Vec2 travel = position - fingerStartPos_;
    // Both limits are exclusive: a travel of exactly 50 is no swipe. A travel of (30, -60) within
    // the time is one from top to bottom.
    if (isSwipe_ && Time::elapsed() - fingerStartTime_ < maxSwipeTime && travel.length() > minSwipeDist)
        onSwipe.emit({directionAlong(travel), fingerStartPos_, position});
}

} // namespace bristlow
