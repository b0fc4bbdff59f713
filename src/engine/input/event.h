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

enum class WindowEvent { FOCUS_LOST, FOCUS_GAINED, NEEDS_REDRAW, CLOSE };

using InputEvent = std::variant<Touch, WheelTurn, Key, WindowEvent>;

} // namespace bristlow
