// Fills a few of the graphics painted in a frame again, and logs an error where the kept mesh differs: a setter that
// skips `update` leaves a stale picture that no other test would notice.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

class MeshCheck {
public:
    /// Enough to go through a screen in a few frames, few enough to leave the tests' pace alone.
    static constexpr std::size_t GRAPHICS_PER_PAINTING = 8;

    void check(const std::vector<Graphic*>& painted);

private:
    /// Where the next sample starts, so that the samples go round all that is painted.
    std::size_t next_ = 0;
};

} // namespace bristlow
