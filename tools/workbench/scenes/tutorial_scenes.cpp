/*
 * Opens the tutorial inside the whole game at a chosen phase, and in some scenes taps one button
 * there. tutorialAt makes each set-up, which builds the root scene, opens the tutorial through the
 * screen handler and leaves playTutorialUpTo to bring the simulation to the phase.
 */
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"
#include "workbench/tutorial_pupil.h"

namespace bristlow {
namespace {

using enum TUTORIAL_PHASES;

// Without a button the scene stays as the phase begins. The button's name is kept as a pointer, so
// it must outlive the entry, as a string literal does. The four help scenes share PHASE_10 and
// differ only in this name.
SceneSetUp tutorialAt(TUTORIAL_PHASES phase, const char* buttonToTap = nullptr)
{
    return [=](Simulation& simulation) {
        instantiate(buildRootScene, sceneRoot());
        ScreenChangeHandler::screenChangeHandler->onTutorialShowButtonClick();
        playTutorialUpTo(simulation, phase);
        if (buttonToTap)
            simulation.tap(buttonToTap);
    };
}

const SceneEntry SCENES[]{
    {"tutorial", tutorialAt(PHASE_1)},
    {"tutorial-wrong", tutorialAt(PHASE_1, "swipeL0")},
    {"tutorial-colours", tutorialAt(PHASE_2)},
    {"tutorial-circles", tutorialAt(PHASE_3)},
    {"tutorial-signs", tutorialAt(PHASE_4)},
    {"tutorial-adding", tutorialAt(PHASE_5)},
    {"tutorial-subtracting", tutorialAt(PHASE_6)},
    {"tutorial-multiplying", tutorialAt(PHASE_7)},
    {"tutorial-sum", tutorialAt(PHASE_8)},
    {"tutorial-two-sums", tutorialAt(PHASE_9)},
    {"tutorial-aid-help", tutorialAt(PHASE_10, "help.TWO_HINT")},
    {"tutorial-lives-help", tutorialAt(PHASE_10, "help.lives")},
    {"tutorial-timer-help", tutorialAt(PHASE_10, "help.timer")},
    {"tutorial-diamonds-help", tutorialAt(PHASE_10, "help.diamonds")},
    {"tutorial-end", tutorialAt(PHASE_11)},
};

} // namespace
} // namespace bristlow
