// What the window reports to the engine.
#pragma once

#include "engine/input/input.h"

#include <variant>

namespace bristlow {

struct WheelTurn {
    Vec2 position;
    /// Positive away from the player.
    float notches = 0;
};

/// POINTER_MOVED is the mouse moving with no button held, at most once a frame.
enum class WindowEvent { FOCUS_LOST, FOCUS_GAINED, NEEDS_REDRAW, CLOSE, POINTER_MOVED };

using InputEvent = std::variant<Touch, WheelTurn, Key, WindowEvent>;

} // namespace bristlow
