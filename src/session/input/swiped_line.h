// Which row or column the player means, by a gesture or by a swipe button. Never a swipe upwards.
#pragma once

#include "session/input/touch_input.h"

namespace bristlow {

class GridInfo;
struct Notification;

/// The line that the gesture runs along, wherever on it it starts; failing that, as `lineOfBlockUnder`.
std::optional<Swipe> lineOfGesture(const SwipeGesture& gesture, const GridInfo& grid);
/// The line of the block on which the gesture starts.
std::optional<Swipe> lineOfBlockUnder(const SwipeGesture& gesture);
/// From a GRID_BUTTON_TAP_NOTIFICATION.
std::optional<Swipe> lineOfButtonTap(const Notification& tap);

} // namespace bristlow
