// Asks for the full frame rate, until Settings starts and applies the player's battery choice.
#pragma once

#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "engine/scene/component.h"

namespace bristlow {

class FrameRateScript : public Component {
public:
    static constexpr int FULL_FRAME_RATE = 60;

private:
    void onCreate() override { ports().display->setTargetFrameRate(FULL_FRAME_RATE); }
};

} // namespace bristlow
