// Sound through SDL2_mixer. Without an audio device every voice ends at once, and the game runs silently.
#pragma once

#include "engine/ports/audio.h"

#include <memory>

namespace bristlow {

std::shared_ptr<Audio> makeSdlAudio();

} // namespace bristlow
