#include "platform/display/partial_presenter.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

#include <chrono>
#include <thread>

namespace bristlow {
namespace {

constexpr int MOST_TRIES_TO_MAP = 200;
constexpr auto MAP_WAIT = std::chrono::milliseconds(5);

/// Set by the handler below while it is in place.
bool refused = false;

int noteRefusal(::Display* /*display*/, XErrorEvent* /*error*/)
{
    refused = true;
    return 0;
}

/// X11 reports an error long after the call that caused it, and by default ends the program: the calls in between
/// are waited for, and what they caused is only noted.
class RefusalsNoted {
public:
    explicit RefusalsNoted(::Display* display) : display_(display)
    {
        XSync(display_, False);
        refused = false;
        previous_ = XSetErrorHandler(noteRefusal);
    }
    RefusalsNoted(const RefusalsNoted&) = delete;
    RefusalsNoted& operator=(const RefusalsNoted&) = delete;
    ~RefusalsNoted() { XSetErrorHandler(previous_); }

    bool anyRefused() const
    {
        XSync(display_, False);
        return refused;
    }

private:
    ::Display* display_;
    XErrorHandler previous_ = nullptr;
};

bool isSize(::Display* display, Window window, int width, int height)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int actualWidth = 0;
    unsigned int actualHeight = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    return XGetGeometry(display, window, &root, &x, &y, &actualWidth, &actualHeight, &border, &depth) &&
           static_cast<int>(actualWidth) == width && static_cast<int>(actualHeight) == height;
}

} // namespace

PartialPresenter::PartialPresenter(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !epoxy_has_glx(info.info.x11.display))
        return;
    ::Display* display = info.info.x11.display;
    display_ = display;
    window_ = info.info.x11.window;
    way_ = epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer") ? Way::COPY_SUB_BUFFER
                                                                                                : Way::FRONT_BUFFER;
}

void PartialPresenter::begin() const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDrawBuffer(way_ == Way::FRONT_BUFFER ? GL_FRONT : GL_BACK);
}

bool PartialPresenter::show(const std::vector<Area>& areas, int width, int height) const
{
    auto* display = static_cast<::Display*>(display_);
    const RefusalsNoted refusals(display);
    // The back buffer is of the size drawn for, and a copy from beyond it is refused.
    bool shown = isSize(display, window_, width, height);
    if (way_ == Way::FRONT_BUFFER) {
        glFlush();
        glDrawBuffer(GL_BACK);
    } else if (shown) {
        for (const Area& area : areas)
            glXCopySubBufferMESA(display, window_, area.x, area.y, area.width, area.height);
    }
    if (refusals.anyRefused()) {
        logWarning("The window system refused to show part of a frame");
        shown = false;
    }
    return shown;
}

std::optional<Bitmap> PartialPresenter::read(const Area& area) const
{
    if (!display_)
        return std::nullopt;
    auto* display = static_cast<::Display*>(display_);
    // A window that has just been shown may not be on the screen yet.
    XWindowAttributes attributes{};
    for (int tries = 0; tries < MOST_TRIES_TO_MAP; ++tries) {
        if (XGetWindowAttributes(display, window_, &attributes) && attributes.map_state == IsViewable)
            break;
        std::this_thread::sleep_for(MAP_WAIT);
    }
    const RefusalsNoted refusals(display);
    const int top = attributes.height - area.y - area.height;
    XImage* image = XGetImage(display, window_, area.x, top, area.width, area.height, AllPlanes, ZPixmap);
    if (refusals.anyRefused() || !image)
        return std::nullopt;
    Bitmap bitmap{area.width, area.height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(area.width) * area.height)};
    constexpr std::uint32_t OPAQUE = 0xFF000000;
    for (int row = 0; row < area.height; ++row)
        for (int column = 0; column < area.width; ++column)
            bitmap.pixels[static_cast<std::size_t>(row) * area.width + column] =
                OPAQUE | static_cast<std::uint32_t>(XGetPixel(image, column, row));
    XDestroyImage(image);
    return bitmap;
}

} // namespace bristlow
