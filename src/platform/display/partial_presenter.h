// Shows only the parts of the window that changed, where X11 and the driver allow it. A software driver copies every
// pixel of the window at a swap, so a frame that changed a little should cost a little to show.
#pragma once

#include "engine/draw/mesh.h"

#include <vector>

struct SDL_Window;

namespace bristlow {

class PartialPresenter {
public:
    /// In window pixels, from the lower-left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit PartialPresenter(SDL_Window* window);

    /// Only where X11 and the driver can copy part of the back buffer to the window. Drawing straight into the window
    /// instead shows nothing with a software driver, so elsewhere the window is presented whole.
    bool isAvailable() const { return display_ != nullptr; }
    /// Makes the window's back buffer the one drawn into, for the areas to be copied from.
    static void begin();
    /// Copies the areas drawn since `begin` to a window of this size. False when the window is no longer that size or
    /// the window system refused: then it has to be presented whole. An error of the window system never ends the game.
    bool show(const std::vector<Area>& areas, int width, int height) const;

private:
    /// X11's, kept as plain values so that its headers stay in the .cpp file.
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace bristlow
