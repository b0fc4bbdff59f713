// The steps of a game's end that do not depend on how the game was run.
#pragma once

#include "engine/tween/tween.h"
#include "session/flow/game_scene_references.h"

namespace bristlow {

class Achievement;
class CurrentGameStatistics;

/// With the buzzer.
Sequence shakeForGameOver(const Trackable& owner, Node& container);
/// Saves the game in the statistics and the histories.
void recordFinishedGame(const CurrentGameStatistics& game);
/// Tells the game services, then judges the achievements, once the game is recorded. Returns those it completed.
std::vector<Achievement*> reportFinishedGame(const CurrentGameStatistics& game);
/// Fills a new game-over screen in, lends it Mr. Bristlow and the recording buttons, and brings it on.
void presentGameOverScreen(Node& screen, const GameSceneReferences& scene, CurrentGameStatistics& game);

} // namespace bristlow
