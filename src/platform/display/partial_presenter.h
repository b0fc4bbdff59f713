// Shows only the parts of the window that changed, where X11 and the driver allow it. A software driver copies every
// pixel of the window at a swap, so a frame that changed a little should cost a little to show.
#pragma once

#include "platform/display/area.h"

#include <vector>

struct SDL_Window;

namespace bristlow {

class PartialPresenter {
public:
    explicit PartialPresenter(SDL_Window* window);

    /// Only where X11 and the driver can copy part of the back buffer to the window. Drawing straight into the window
    /// instead shows nothing with a software driver, so elsewhere the window is presented whole.
    bool isAvailable() const { return display_ != nullptr; }
    /// Puts these areas of the back buffer on show in a window of this size, and keeps the back buffer as it is.
    /// False where it cannot, or the window is no longer that size, or the window system refused: then the window has
    /// to be presented whole. An error of the window system never ends the game.
    bool present(const std::vector<Area>& areas, int width, int height) const;

private:
    /// X11's, kept as plain values so that its headers stay in the .cpp file.
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace bristlow
