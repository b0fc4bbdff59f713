// Shows parts of the window's back buffer without a swap, where X11 and the driver allow it. A software driver copies
// every pixel of the window at a swap, so this lets a frame that changed a little cost a little to show.
#pragma once

struct SDL_Window;

namespace bristlow {

class SubBufferPresenter {
public:
    explicit SubBufferPresenter(SDL_Window* window);

    bool isAvailable() const { return display_ != nullptr; }
    /// In window pixels, from the lower-left corner.
    void show(int x, int y, int width, int height) const;

private:
    /// X11's, kept as plain pointers so that its headers stay in the .cpp file.
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace bristlow
