// What the player is offered after losing a grid.
#pragma once

namespace bristlow {

enum class CONTINUE_GAME_OPTIONS {
    NO_SHOW = 10,
    CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE = 20,
    CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_AVAILABLE = 30,
    CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE = 40,
    /// A further offer that the player has paid for is shown even when nothing can pay for the continue.
    CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW = 50,
};

} // namespace bristlow
