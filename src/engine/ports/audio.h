// The mixer. Clips are named by their path below assets/sounds/, without ".ogg".
#pragma once

#include <cstdint>
#include <string_view>

namespace bristlow {

class Audio {
public:
    /// One playing of a clip. Operations on a voice that has ended do nothing.
    using Voice = std::uint64_t;

    virtual ~Audio() = default;

    virtual Voice play(std::string_view clip, float volume, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void stop(Voice voice) = 0;
    /// True while paused too.
    virtual bool isAlive(Voice voice) const = 0;
    /// Holds everything while the game is in the background.
    virtual void setSuspended(bool /*suspended*/) {}
};

} // namespace bristlow
