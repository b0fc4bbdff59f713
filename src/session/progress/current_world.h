// The world that the running game is played in.
#pragma once

#include "generation/worlds/worlds_manager.h"

namespace bristlow {

/// Throws std::logic_error when the worlds have not been reset for a game.
inline World& currentWorld()
{
    return *WorldsManager::currentWorldsManager->currentWorldInProgress;
}

} // namespace bristlow
