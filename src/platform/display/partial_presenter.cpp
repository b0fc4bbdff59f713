#include "platform/display/partial_presenter.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

namespace bristlow {
namespace {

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
    if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return;
    display_ = display;
    window_ = info.info.x11.window;
}

bool PartialPresenter::present(const GlRenderer& renderer, int x, int y, int width, int height) const
{
    if (!isAvailable() || renderer.drewWhole())
        return false;
    const std::vector<Area> areas = renderer.copyDrawnToWindow(x, y);
    auto* display = static_cast<::Display*>(display_);
    const RefusalsNoted refusals(display);
    // The back buffer is of the size drawn for, and a copy from beyond it is refused.
    bool shown = isSize(display, window_, width, height);
    if (shown)
        for (const Area& area : areas)
            glXCopySubBufferMESA(display, window_, area.x, area.y, area.width, area.height);
    if (refusals.anyRefused()) {
        logWarning("The window system refused to show part of a frame");
        shown = false;
    }
    return shown;
}

} // namespace bristlow
