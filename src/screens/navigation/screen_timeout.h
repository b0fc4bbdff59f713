// Keeps the display awake while the player thinks, but not while the game is in the background.
#pragma once

#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "engine/scene/component.h"

namespace bristlow {

class ScreenTimeout : public Component {
    void onStart() override { ports().display->setKeepAwake(true); }
    void onApplicationPause(bool paused) override { ports().display->setKeepAwake(!paused); }
};

} // namespace bristlow
