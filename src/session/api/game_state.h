// Where a game stands. Only GAME_READY_TO_START and GAME_IN_PROGRESS can be paused.
#pragma once

namespace bristlow {

enum class GAME_STATE {
    GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW,
    GAME_READY_TO_START,
    GAME_IN_PROGRESS,
    GAME_PAUSED,
    GAME_OVER,
    GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD,
};

} // namespace bristlow
