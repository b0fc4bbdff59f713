/*
 * Keeps the X11 display and window only where GLX can copy part of the back buffer, so show()
 * needs isAvailable() to hold first.
 */
#include "platform/display/sub_buffer_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

namespace bristlow {

SubBufferPresenter::SubBufferPresenter(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to tell which struct layout to fill, so it is set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    ::Display* display = info.info.x11.display;
    if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return;
    display_ = display;
    window_ = info.info.x11.window;
}

void SubBufferPresenter::show(int x, int y, int width, int height) const
{
    glXCopySubBufferMESA(static_cast<::Display*>(display_), window_, x, y, width, height);
}

} // namespace bristlow
