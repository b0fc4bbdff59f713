// Watches the game's window from outside, as the player sees it, for bench/run.
//   window-watch play-button    waits until the opening screen's Play button is drawn at its full size, then says so
//   window-watch shot FILE      writes what the window shows as a PNG
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr const char* TITLE = "Bristlow";
constexpr double CANVAS_WIDTH = 720;
constexpr double CANVAS_HEIGHT = 1280;
/// On the canvas, from the top: within the Play button's red rim only once the button has grown to its full size.
constexpr double RIM_X = 360;
constexpr double RIM_Y = 915;
// Red, green and blue, a byte each: 196, 80 and 76.
constexpr unsigned long RIM_COLOR = 0xC4504C;
// Allowed per channel, either way: a red from 184 to 208 passes.
constexpr int TOLERANCE = 12;
constexpr auto POLL = std::chrono::milliseconds(2);
constexpr auto GIVE_UP = std::chrono::seconds(60);

// A window of 0 means that none was found; the attributes count only when it is set.
struct Found {
    Window window = 0;
    XWindowAttributes attributes{};
};

// The whole title must match, and the window must be viewable, since XGetImage fails on one that
// isn't. The attributes are filled in for the caller on the way.
bool isTheGame(Display* display, Window window, XWindowAttributes& attributes)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool named = std::string(name) == TITLE;
    XFree(name);
    return named && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches depth first and stops at the first match. The whole tree is walked because a window
// manager may put the game's window inside a frame of its own, so that it is no direct child of
// the root.
Found findGame(Display* display, Window parent)
{
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Found found;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return found;
    for (unsigned int index = 0; index < count && !found.window; ++index) {
        if (isTheGame(display, children[index], found.attributes))
            found.window = children[index];
        else
            found = findGame(display, children[index]);
    }
    XFree(children);
    return found;
}

bool near(unsigned long pixel, unsigned long color)
{
    for (int shift = 0; shift < 24; shift += 8) {
        // Both bytes become signed before the subtraction; unsigned, a darker pixel would wrap
        // round to a huge difference.
        const int difference = static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF);
        if (std::abs(difference) > TOLERANCE)
            return false;
    }
    return true;
}

// Maps the rim's place on the canvas to the window, taking the canvas as scaled to fit and
// centred. A window of 1000 by 1280 has scale 1 and 140 pixels at each side, so x is 500 and y
// 915; one of 540 by 960 has scale 0.75, giving 270 and 686.
bool showsPlayButton(Display* display, const Found& game)
{
    const double scale = std::min(game.attributes.width / CANVAS_WIDTH, game.attributes.height / CANVAS_HEIGHT);
    const int x = static_cast<int>((game.attributes.width - CANVAS_WIDTH * scale) / 2 + RIM_X * scale);
    const int y = static_cast<int>((game.attributes.height - CANVAS_HEIGHT * scale) / 2 + RIM_Y * scale);
    // Only one pixel is fetched, which keeps each look cheap; within the image it is at 0, 0.
    XImage* image = XGetImage(display, game.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const bool red = near(XGetPixel(image, 0, 0), RIM_COLOR);
    XDestroyImage(image);
    return red;
}

int waitForPlayButton(Display* display)
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < GIVE_UP) {
        // Looked up afresh each time, as the window may not exist yet or may have changed its size
        // since.
        const Found game = findGame(display, DefaultRootWindow(display));
        if (game.window && showsPlayButton(display, game)) {
            std::puts("The Play button is on screen");
            return 0;
        }
        std::this_thread::sleep_for(POLL);
    }
    std::fputs("The Play button never came\n", stderr);
    return 1;
}

// Takes a single look without waiting, and returns 1 if the game isn't viewable, can't be read or
// can't be written out.
int writeShot(Display* display, const char* file)
{
    const Found game = findGame(display, DefaultRootWindow(display));
    if (!game.window)
        return 1;
    const int width = game.attributes.width;
    const int height = game.attributes.height;
    XImage* image = XGetImage(display, game.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    // This format keeps 32 bits a pixel with red, green and blue in the lower 24, so X pixels in
    // that same order are copied unchanged.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo gives the stride in bytes and may pad its rows; divided by 4 it counts pixels, as the
    // index below needs.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels[row * stride + column] = static_cast<std::uint32_t>(XGetPixel(image, column, row));
    // Cairo must be told that its pixels were written directly, or it may go on using what it held
    // before.
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, file) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    XDestroyImage(image);
    return written ? 0 : 1;
}

/// Windows come and go while they are looked through; one that has gone is only passed over.
int passOver(Display* /*display*/, XErrorEvent* /*error*/)
{
    // Xlib ignores the value. What matters is returning at all: the failed call then reports
    // failure to its caller, which the null and zero checks above catch.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    // The deleter runs only for a display that was opened, so a failed open closes nothing.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("There is no display\n", stderr);
        return 2;
    }
    // Set before the first search, because Xlib's default handler ends the program on an error
    // such as a window that has just closed.
    XSetErrorHandler(passOver);
    if (command == "play-button")
        return waitForPlayButton(display.get());
    if (command == "shot" && argc > 2)
        return writeShot(display.get(), argv[2]);
    std::fputs("usage: window-watch play-button | shot FILE\n", stderr);
    return 2;
}
