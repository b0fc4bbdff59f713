#include "support/window_reading.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace bristlow {
namespace {

constexpr int MOST_TRIES_TO_READ = 250;
constexpr auto READ_WAIT = std::chrono::milliseconds(20);

bool refused = false;

int noteRefusal(::Display* /*display*/, XErrorEvent* /*error*/)
{
    refused = true;
    return 0;
}

/// X11 reports a failed read later, and by default ends the program.
XImage* readImage(::Display* display, Window window, int x, int y, int width, int height)
{
    XSync(display, False);
    refused = false;
    const XErrorHandler previous = XSetErrorHandler(noteRefusal);
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (refused && image) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

Bitmap bitmapOf(XImage& image)
{
    Bitmap bitmap{image.width, image.height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) * image.height)};
    constexpr std::uint32_t OPAQUE = 0xFF000000;
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            bitmap.pixels[static_cast<std::size_t>(row) * image.width + column] =
                OPAQUE | static_cast<std::uint32_t>(XGetPixel(&image, column, row));
    return bitmap;
}

int whole(float value)
{
    return std::max(1, static_cast<int>(std::lround(value)));
}

/// What of the window of the current GL context lies within an area, from the top, given SDL's size of it and what
/// X11 says of it.
std::optional<Bitmap> readShown(const auto& area)
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    ::Display* x11 = info.info.x11.display;
    const Window shown = info.info.x11.window;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);

    // A window that has just been shown may not be on the screen yet, and cannot be read until it is.
    for (int tries = 0; tries < MOST_TRIES_TO_READ; ++tries) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(x11, shown, &attributes) && attributes.map_state == IsViewable)
            if (const XRectangle part = area(drawableWidth, drawableHeight, attributes);
                XImage* image = readImage(x11, shown, part.x, part.y, part.width, part.height)) {
                Bitmap bitmap = bitmapOf(*image);
                XDestroyImage(image);
                return bitmap;
            }
        std::this_thread::sleep_for(READ_WAIT);
    }
    return std::nullopt;
}

} // namespace

std::optional<Bitmap> readWindow(const Display& display)
{
    return readShown([&](int drawableWidth, int drawableHeight, const XWindowAttributes& attributes) {
        const float scale = display.pixelsPerUnit();
        const int width = whole(CANVAS_SIZE.x * scale);
        const int height = whole(CANVAS_SIZE.y * scale);
        const int left = static_cast<int>((static_cast<float>(drawableWidth) - CANVAS_SIZE.x * scale) / 2);
        // The drawing is placed from the lower-left corner, X11 reads from the top.
        const int bottom = static_cast<int>((static_cast<float>(drawableHeight) - CANVAS_SIZE.y * scale) / 2);
        return XRectangle{static_cast<short>(left), static_cast<short>(attributes.height - bottom - height),
                          static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
    });
}

std::optional<Bitmap> readWholeWindow()
{
    return readShown([](int /*drawableWidth*/, int /*drawableHeight*/, const XWindowAttributes& attributes) {
        return XRectangle{0, 0, static_cast<unsigned short>(attributes.width),
                          static_cast<unsigned short>(attributes.height)};
    });
}

} // namespace bristlow
