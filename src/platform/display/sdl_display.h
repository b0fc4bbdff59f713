// The game's window: SDL2 for the window and its input, OpenGL for the picture.
#pragma once

#include "engine/ports/display.h"

namespace bristlow {

enum class WindowKind { ON_SCREEN, OFF_SCREEN };

/// The window appears with its first frame. Throws std::runtime_error without a display or OpenGL 3.3.
std::shared_ptr<Display> makeSdlDisplay(WindowKind kind);
/// What a display of `makeSdlDisplay` shows of the canvas, read back from the screen rather than from the picture kept
/// for it; none where that cannot be read.
std::optional<Bitmap> readWindow(const Display& display);

} // namespace bristlow
