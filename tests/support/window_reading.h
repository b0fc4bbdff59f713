// Reads what the game's window shows back from the screen, rather than from the picture kept for it: only X11 knows
// whether a partial present reached the window.
#pragma once

#include "engine/ports/display.h"

#include <optional>

namespace bristlow {

/// The canvas as the window of the current GL context shows it; none where the screen cannot be read.
std::optional<Bitmap> readWindow(const Display& display);
/// All of that window, the ground beside the canvas too.
std::optional<Bitmap> readWholeWindow();

} // namespace bristlow
