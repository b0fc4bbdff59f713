// Shows only the parts of the window that changed, where X11 and the driver allow it. A software driver copies every
// pixel of the window at a swap, so a frame that changed a little should cost a little to show.
#pragma once

#include "platform/display/gl_renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace bristlow {

class RefusalWatch;

/// Ways in which sharing memory with the window system can fail, which the tests bring about to see the game go on.
enum class SharingFault { NONE, NO_SEGMENT, ATTACH_REFUSED };
/// For the rooms made from then on.
void makeSharingFail(SharingFault fault);

class PartialPresenter {
public:
    explicit PartialPresenter(SDL_Window* window);
    PartialPresenter(const PartialPresenter&) = delete;
    PartialPresenter& operator=(const PartialPresenter&) = delete;
    ~PartialPresenter();

    /// Only where X11 and the driver can copy part of the back buffer to the window. Drawing straight into the window
    /// instead shows nothing with a software driver, so elsewhere the window is presented whole.
    bool isAvailable() const { return display_ != nullptr; }
    /// Puts what the renderer last drew on show in a window of this size, the picture's lower-left corner at x, y,
    /// without waiting for the window system to have done so, with the window's ground around a picture made afresh
    /// or drawn whole after the window was exposed. False where it cannot, or has nothing to gain (the renderer drew
    /// the whole picture, and the window does not take its pixels), or the window is no longer that size, or was
    /// exposed and the renderer drew only part of the picture, or the window system refused the frame before: then
    /// the window has to be presented whole. An error of the window system never ends the game.
    bool present(const GlRenderer& renderer, int x, int y, int width, int height) const;
    /// The window system has lost some of what the window showed, the ground beside the picture too: the next present
    /// puts all of it again.
    void noteExposed() { exposed_ = true; }
    /// The window system has refused part of a frame already put on show: the next present is refused, and the
    /// window has to be presented whole then, even if nothing else changes.
    bool heardOfRefusal() const;

private:
    class SharedRoom;

    /// False where the window system cannot take the pixels.
    bool putDrawn(const GlRenderer& renderer, std::uint32_t* room, int x, int y, int height) const;
    /// The window's ground around where the picture is put.
    void fillGround(const Area& picture, int x, int y, int width, int height) const;
    /// Room for the pixels of these areas: shared with the window system, if it can share, one after another, and made
    /// for at least a whole window; else the game's own, for the largest.
    std::uint32_t* roomFor(const std::vector<Area>& areas, std::size_t wholeWindow) const;
    void copyDrawn(const GlRenderer& renderer, int x, int y) const;

    /// X11's, kept as plain values so that its headers stay in the .cpp file.
    void* display_ = nullptr;
    unsigned long window_ = 0;
    /// Set where the window takes the picture's own pixels, as the picture's four bytes with the alpha left out.
    void* putting_ = nullptr;
    void* visual_ = nullptr;
    /// Room for the pixels put, kept from one frame to the next: shared with the window system, or failing that the
    /// game's own, sent over the connection.
    mutable std::unique_ptr<SharedRoom> shared_;
    mutable bool sharingRefused_ = false;
    mutable std::vector<std::uint32_t> pixels_;
    mutable bool exposed_ = false;
    std::unique_ptr<RefusalWatch> watch_;
};

} // namespace bristlow
