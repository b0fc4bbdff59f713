/*
 * Finds the running lesson through the static delegator manager, works out which button moves it
 * on, and taps that through the Simulation. One entry point takes a single step without waiting;
 * another alternates waiting and tapping until a given phase.
 */
#include "workbench/tutorial_pupil.h"

#include "engine/widgets/button.h"
#include "grid/view/grid_info.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

bool canTap(const Simulation& simulation, std::string_view name)
{
    const Node* button = simulation.reachable(name);
    return button && button->get<Button>()->isInteractable();
}

std::string buttonThatLeadsOn()
{
    const GridInfo& grid = *TutorialDelegatorGameManager::currentDelegatorManager->currentGridInfo;
    // An answer named "7" gives "swipe7".
    return runningTutorial().acceptGridButtonsInput() ? "swipe" + grid.operatorCombination->answer().name() : "next";
}

} // namespace

TutorialGameManager& runningTutorial()
{
    return *TutorialDelegatorGameManager::currentDelegatorManager->currentGameManager;
}

void waitForTheTutorial(Simulation& simulation)
{
    const bool isWaiting = simulation.runUntil([&] {
        return runningTutorial().acceptGridButtonsInput() || canTap(simulation, "next") || canTap(simulation, "finish");
    });
    if (!isWaiting)
        throw std::runtime_error("The tutorial is stuck");
}

bool takeTutorialStep(Simulation& simulation)
{
    // The manager is tested first because buttonThatLeadsOn dereferences it.
    if (!TutorialDelegatorGameManager::currentDelegatorManager || !simulation.reachable("skip"))
        return false;
    if (const std::string button = buttonThatLeadsOn(); canTap(simulation, button))
        simulation.tap(button);
    // Checked after the tap, so a tap that brings up "finish" at once already returns false.
    return !canTap(simulation, "finish");
}

void playTutorialUpTo(Simulation& simulation, TUTORIAL_PHASES phase)
{
    // Waits before each comparison, so a phase already on show gets no tap.
    for (waitForTheTutorial(simulation); runningTutorial().currentPhase() != phase; waitForTheTutorial(simulation))
        simulation.tap(buttonThatLeadsOn());
}

} // namespace bristlow
