// The steps of a game's end that do not depend on how the game was run.
#pragma once

#include "engine/tween/tween.h"
#include "session/flow/game_scene_references.h"

namespace bristlow {

class Achievement;
class CurrentGameStatistics;

/// With the buzzer.
Sequence shakeForGameOver(const Trackable& owner, Node& container);
/// Saves the game in the statistics and the histories, and tells the services. Returns the achievements it completed.
std::vector<Achievement*> recordFinishedGame(const CurrentGameStatistics& game);
/// Fills a new game-over screen in, lends it Mr. Bristlow and the recording buttons, and brings it on.
void presentGameOverScreen(Node& screen, const GameSceneReferences& scene, CurrentGameStatistics& game);

} // namespace bristlow
