#include "platform/display/partial_presenter.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <bit>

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

/// A picture's pixel is 0xAARRGGBB in four bytes.
constexpr int PUT_DEPTH = 24;
constexpr int PUT_BITS = 32;
constexpr unsigned long RED_MASK = 0xFF0000;
constexpr unsigned long GREEN_MASK = 0xFF00;
constexpr unsigned long BLUE_MASK = 0xFF;

/// The window's visual, if the window takes a picture's pixels unchanged.
Visual* visualTakingPixels(::Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.depth != PUT_DEPTH || !attributes.visual ||
        attributes.visual->red_mask != RED_MASK || attributes.visual->green_mask != GREEN_MASK ||
        attributes.visual->blue_mask != BLUE_MASK)
        return nullptr;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool fourBytes = false;
    for (int index = 0; index < count; ++index)
        fourBytes = fourBytes || (formats[index].depth == PUT_DEPTH && formats[index].bits_per_pixel == PUT_BITS);
    XFree(formats);
    return fourBytes ? attributes.visual : nullptr;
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
    if (Visual* visual = visualTakingPixels(display, window_)) {
        visual_ = visual;
        putting_ = XCreateGC(display, window_, 0, nullptr);
    }
}

PartialPresenter::~PartialPresenter()
{
    if (putting_)
        XFreeGC(static_cast<::Display*>(display_), static_cast<GC>(putting_));
}

bool PartialPresenter::present(const GlRenderer& renderer, int x, int y, int width, int height) const
{
    if (!isAvailable() || renderer.drewWhole())
        return false;
    auto* display = static_cast<::Display*>(display_);
    const RefusalsNoted refusals(display);
    // The picture is placed for a window of this size, and a copy from beyond the back buffer is refused.
    bool shown = isSize(display, window_, width, height);
    if (shown && putting_)
        putDrawn(renderer, x, y, height);
    else if (shown)
        copyDrawn(renderer, x, y);
    if (refusals.anyRefused()) {
        logWarning("The window system refused to show part of a frame");
        shown = false;
    }
    return shown;
}

// The window takes the picture's pixels as they are: a software driver would copy them into its back buffer first,
// at several times the cost of reading them.
void PartialPresenter::putDrawn(const GlRenderer& renderer, int x, int y, int height) const
{
    auto* display = static_cast<::Display*>(display_);
    for (const Area& area : renderer.drawn()) {
        pixels_.resize(std::max(pixels_.size(), static_cast<std::size_t>(area.width) * area.height));
        renderer.readPixels(area, pixels_);
        XImage* image = XCreateImage(display, static_cast<Visual*>(visual_), PUT_DEPTH, ZPixmap, 0,
                                     reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(area.width),
                                     static_cast<unsigned>(area.height), PUT_BITS, 0);
        if (!image)
            return;
        image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        // X11 counts rows from the top.
        XPutImage(display, window_, static_cast<GC>(putting_), image, 0, 0, x + area.x,
                  height - (y + area.y + area.height), static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height));
        // The pixels are ours to keep.
        image->data = nullptr;
        XDestroyImage(image);
    }
}

void PartialPresenter::copyDrawn(const GlRenderer& renderer, int x, int y) const
{
    auto* display = static_cast<::Display*>(display_);
    for (const Area& area : renderer.copyDrawnToWindow(x, y))
        glXCopySubBufferMESA(display, window_, area.x, area.y, area.width, area.height);
}

} // namespace bristlow
