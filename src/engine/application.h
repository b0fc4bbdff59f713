// What game code may ask of the running program as a whole.
#pragma once

#include "engine/draw/mesh.h"

#include <functional>

namespace bristlow::Application {

/// Ends the program after this frame has been saved.
void quit();
/// Runs when the player closes the window, in the last frame, so that what it writes is saved.
inline std::function<void()> onClose;
/// The scene as it stands now; scale 1 gives 720 x 1280 pixels. Write it out through the Pictures port.
Bitmap captureFrame(float scale = 1);
/// Whether the window is still waiting for its first frame.
bool isStartingUp();

} // namespace bristlow::Application
