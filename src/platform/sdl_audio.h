// Sound through SDL2_mixer. Without an audio device every voice ends at once, and the game runs silently.
#pragma once

#include "engine/ports/audio.h"

#include <chrono>
#include <memory>

namespace bristlow {

/// The device pauses whenever nothing sounds. A paused device still wakes for every buffer, so once it has been
/// silent through a whole `restLook`, with no music to come back to, it is closed, and opened for the next sound.
std::shared_ptr<Audio> makeSdlAudio(std::chrono::milliseconds restLook = std::chrono::seconds(5));

} // namespace bristlow
