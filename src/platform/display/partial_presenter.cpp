#include "platform/display/partial_presenter.h"

#include "engine/core/log.h"
#include "platform/display/refusal_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <epoxy/glx.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace bristlow {
namespace {

SharingFault sharingFault = SharingFault::NONE;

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
/// The window's ground as a pixel of such a window.
constexpr unsigned long WINDOW_GROUND_PIXEL = WINDOW_GROUND_RGB;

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

std::size_t pixelsIn(const Area& area)
{
    return static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
}

} // namespace

void makeSharingFail(SharingFault fault)
{
    sharingFault = fault;
}

// A frame's pixels are read into it and put in the window from there, without being sent over the connection.
class PartialPresenter::SharedRoom {
public:
    /// Made right after a frame's round trip, before any of the frame's requests are sent: its own round trip would
    /// hear of their refusal before they are watched, and pass it on to the handler that ends the program.
    static std::unique_ptr<SharedRoom> make(::Display* display, std::size_t bytes, RefusalWatch& watch)
    {
        if (!XShmQueryExtension(display))
            return nullptr;
        const int segment = sharingFault == SharingFault::NO_SEGMENT
                                ? NO_SEGMENT
                                : shmget(IPC_PRIVATE, bytes, IPC_CREAT | PRIVATE_TO_THE_USER);
        if (segment < 0) {
            logWarning("The game shares no memory with the window system, and sends it the pixels");
            return nullptr;
        }
        auto room = std::make_unique<SharedRoom>(display, watch);
        room->info.shmid = sharingFault == SharingFault::ATTACH_REFUSED ? NO_SEGMENT : segment;
        room->info.shmaddr = static_cast<char*>(shmat(segment, nullptr, 0));
        if (room->info.shmaddr != NOT_ATTACHED) {
            room->info.readOnly = True;
            // A server on another machine cannot share the game's memory, and says so only when asked; once it has
            // answered, it holds the room too.
            watch.watch([&] { room->attached = XShmAttach(display, &room->info) != 0; });
            XSync(display, False);
            room->attached = !watch.takeRefused() && room->attached;
        }
        // Gone once both sides let go of it, even if the game does not end well.
        shmctl(segment, IPC_RMID, nullptr);
        room->bytes = bytes;
        return room->attached ? std::move(room) : nullptr;
    }

    SharedRoom(::Display* display, RefusalWatch& watch) : display_(display), watch_(watch) {}
    SharedRoom(const SharedRoom&) = delete;
    SharedRoom& operator=(const SharedRoom&) = delete;
    ~SharedRoom()
    {
        // Let go of between frames, once the last frame's refusals are heard.
        if (attached) {
            watch_.watch([&] { XShmDetach(display_, &info); });
            XSync(display_, False);
            watch_.takeRefused();
        }
        if (info.shmaddr && info.shmaddr != NOT_ATTACHED)
            shmdt(info.shmaddr);
    }

    std::uint32_t* pixels() const { return reinterpret_cast<std::uint32_t*>(info.shmaddr); }

    XShmSegmentInfo info{};
    std::size_t bytes = 0;
    bool attached = false;

private:
    static constexpr int PRIVATE_TO_THE_USER = 0600;
    static constexpr int NO_SEGMENT = -1;
    /// What shmat gives back when it fails.
    inline static char* const NOT_ATTACHED = reinterpret_cast<char*>(-1); // NOLINT(performance-no-int-to-ptr)

    ::Display* display_;
    RefusalWatch& watch_;
};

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
    watch_ = std::make_unique<RefusalWatch>(display);
    if (Visual* visual = visualTakingPixels(display, window_)) {
        visual_ = visual;
        putting_ = XCreateGC(display, window_, 0, nullptr);
    }
}

PartialPresenter::~PartialPresenter()
{
    shared_.reset();
    if (putting_)
        XFreeGC(static_cast<::Display*>(display_), static_cast<GC>(putting_));
    // Heard while the watch is still in place: a refusal of the last frame would otherwise end the game.
    if (display_)
        XSync(static_cast<::Display*>(display_), False);
}

bool PartialPresenter::heardOfRefusal() const
{
    return watch_ && watch_->anyRefused();
}

bool PartialPresenter::present(const GlRenderer& renderer, int x, int y, int width, int height) const
{
    // All that an exposed window shows has to be put again, and where it does not take the picture's pixels, only a
    // whole present fills its ground.
    const bool exposed = std::exchange(exposed_, false);
    if (!isAvailable() || (exposed && !(renderer.drewWhole() && putting_)))
        return false;
    // A picture drawn whole is shown whole anyway, unless the window takes its pixels straight.
    if (renderer.drewWhole() && !putting_)
        return false;
    auto* display = static_cast<::Display*>(display_);
    // The frame's one round trip. Once it is answered, the server has read the last frame's pixels out of the room,
    // and has told of any refusal of them; the picture is placed for a window of this size, and a copy from beyond
    // the back buffer is refused.
    bool sameSize = false;
    watch_->watch([&] { sameSize = isSize(display, window_, width, height); });
    if (watch_->takeRefused()) {
        logWarning("The window system refused to show part of a frame");
        return false;
    }
    if (!sameSize)
        return false;
    if (!putting_) {
        watch_->watch([&] { copyDrawn(renderer, x, y); });
        XFlush(display);
        return true;
    }
    std::uint32_t* room = roomFor(renderer.drawn(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool put = false;
    watch_->watch([&] {
        // One made afresh, after the window has been shown or has changed size, or drawn whole after it was exposed,
        // has the window's ground around it as well.
        if (renderer.drewWhole() && (exposed || !renderer.drewOverLast()))
            fillGround(renderer.drawn().front(), x, y, width, height);
        put = putDrawn(renderer, room, x, y, height);
    });
    XFlush(display);
    return put;
}

std::uint32_t* PartialPresenter::roomFor(const std::vector<Area>& areas, std::size_t wholeWindow) const
{
    std::size_t total = 0;
    std::size_t largest = 0;
    for (const Area& area : areas) {
        total += pixelsIn(area);
        largest = std::max(largest, pixelsIn(area));
    }
    if (!sharingRefused_ && (!shared_ || shared_->bytes < total * sizeof(std::uint32_t))) {
        shared_.reset();
        // Room for a whole window, so that it is made only once; only what is used of it takes memory.
        shared_ = SharedRoom::make(static_cast<::Display*>(display_),
                                   std::max(total, wholeWindow) * sizeof(std::uint32_t), *watch_);
        sharingRefused_ = !shared_;
    }
    if (shared_)
        return shared_->pixels();
    pixels_.resize(std::max(pixels_.size(), largest));
    return pixels_.data();
}

// The window takes the picture's pixels as they are: a software driver would copy them into its back buffer first,
// at several times the cost of reading them. Shared, each area has its own place in the room, since the server may
// read one while the next is read back; it has read them all once the refusals are known. Sent, one place serves,
// since each is copied out as it is put.
bool PartialPresenter::putDrawn(const GlRenderer& renderer, std::uint32_t* room, int x, int y, int height) const
{
    auto* display = static_cast<::Display*>(display_);
    auto* visual = static_cast<Visual*>(visual_);
    std::uint32_t* place = room;
    for (std::size_t part = 0; part < renderer.drawnParts(); ++part) {
        const Area& area = renderer.drawnPart(part);
        renderer.readDrawn(part, {place, pixelsIn(area)});
        auto* data = reinterpret_cast<char*>(place);
        const auto columns = static_cast<unsigned>(area.width);
        const auto rows = static_cast<unsigned>(area.height);
        XImage* image = shared_
                            ? XShmCreateImage(display, visual, PUT_DEPTH, ZPixmap, data, &shared_->info, columns, rows)
                            : XCreateImage(display, visual, PUT_DEPTH, ZPixmap, 0, data, columns, rows, PUT_BITS, 0);
        if (!image)
            return false;
        image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        // X11 counts rows from the top.
        const int top = height - (y + area.y + area.height);
        if (shared_)
            XShmPutImage(display, window_, static_cast<GC>(putting_), image, 0, 0, x + area.x, top, columns, rows,
                         False);
        else
            XPutImage(display, window_, static_cast<GC>(putting_), image, 0, 0, x + area.x, top, columns, rows);
        // The room is ours to keep.
        image->data = nullptr;
        image->obdata = nullptr;
        XDestroyImage(image);
        if (shared_)
            place += pixelsIn(area);
    }
    return true;
}

// Filled by the window system: the driver would build a program of its own for that copy, which a first launch waits
// for before the opening can begin.
void PartialPresenter::fillGround(const Area& picture, int x, int y, int width, int height) const
{
    auto* display = static_cast<::Display*>(display_);
    auto* gc = static_cast<GC>(putting_);
    const int top = height - (y + picture.height);
    const int bottom = top + picture.height;
    const int right = x + picture.width;
    std::vector<XRectangle> bands;
    const auto band = [&](int left, int upper, int across, int down) {
        if (across > 0 && down > 0)
            bands.push_back({static_cast<short>(left), static_cast<short>(upper), static_cast<unsigned short>(across),
                             static_cast<unsigned short>(down)});
    };
    band(0, 0, width, top);
    band(0, bottom, width, height - bottom);
    band(0, top, x, picture.height);
    band(right, top, width - right, picture.height);
    if (bands.empty())
        return;
    XSetForeground(display, gc, WINDOW_GROUND_PIXEL);
    XFillRectangles(display, window_, gc, bands.data(), static_cast<int>(bands.size()));
}

void PartialPresenter::copyDrawn(const GlRenderer& renderer, int x, int y) const
{
    auto* display = static_cast<::Display*>(display_);
    for (const Area& area : renderer.copyDrawnToWindow(x, y))
        glXCopySubBufferMESA(display, window_, area.x, area.y, area.width, area.height);
}

} // namespace bristlow
