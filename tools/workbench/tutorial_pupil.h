// Plays the tutorial through taps alone, for its scenes and its tests.
#pragma once

#include "session/tutorial/tutorial_game_manager.h"

namespace bristlow {

class Simulation;

/// Throws when no tutorial is running.
TutorialGameManager& runningTutorial();

/// Steps until the phase on show waits for the player. Throws if it never does.
void waitForTheTutorial(Simulation& simulation);
/// Answers or reads on, if the phase on show is ready for that. False when no lesson is on show.
bool takeTutorialStep(Simulation& simulation);
/// Answers and reads on until this phase waits for the player.
void playTutorialUpTo(Simulation& simulation, TUTORIAL_PHASES phase);

} // namespace bristlow
