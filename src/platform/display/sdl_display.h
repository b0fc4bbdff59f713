// The game's window: SDL2 for the window and its input, OpenGL for the picture.
#pragma once

#include "engine/ports/display.h"
#include "platform/running_copy.h"

namespace bristlow {

enum class WindowKind { ON_SCREEN, OFF_SCREEN };

/// The window appears with its first frame, and comes forward when a second copy of the game asks. Throws
/// std::runtime_error without a display or OpenGL 3.3.
std::shared_ptr<Display> makeSdlDisplay(WindowKind kind, std::unique_ptr<ComeForwardRequests> requests = nullptr);

} // namespace bristlow
