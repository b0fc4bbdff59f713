// Shows only the parts of the window that changed, where X11 and the driver allow it. A software driver copies every
// pixel of the window at a swap, so a frame that changed a little should cost a little to show.
#pragma once

#include "engine/draw/mesh.h"

#include <optional>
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

    enum class Way {
        /// Only whole swaps.
        NONE,
        /// The areas are drawn into the back buffer, and copied from there to the window.
        COPY_SUB_BUFFER,
        /// The areas are drawn straight into the window.
        FRONT_BUFFER,
    };

    explicit PartialPresenter(SDL_Window* window);

    Way way() const { return way_; }
    /// Points OpenGL's default framebuffer at where the areas are to be drawn.
    void begin() const;
    /// Shows the areas drawn since `begin` into a window of this size. False when the window is no longer that size or
    /// the window system refused: then it has to be presented whole. An error of the window system never ends the game.
    bool show(const std::vector<Area>& areas, int width, int height) const;

    /// What the window shows in this area, as the screen has it; none where the window is not on an X11 screen.
    std::optional<Bitmap> read(const Area& area) const;

private:
    Way way_ = Way::NONE;
    /// X11's, kept as plain values so that its headers stay in the .cpp file.
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace bristlow
