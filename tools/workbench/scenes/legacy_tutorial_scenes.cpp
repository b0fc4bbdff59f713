// The older tutorial: `legacy-tutorial` opens it, and `legacy-tutorial-2` to `-8` leaf on to that page.
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "legacy/tutorial/tutorial_manager.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

namespace bristlow::legacy {
namespace {

// Makes the set-up for one page. The number is captured by value, since the set-up runs after this
// call has returned.
SceneSetUp showPage(int number)
{
    return [number](Simulation& simulation) {
        // The templates are registered before the screen handler is asked for the tutorial by its
        // path.
        registerPageTutorialTemplates();
        instantiate(buildRootScene, sceneRoot());
        ScreenChangeHandler::screenChangeHandler->moveUpScreen(PrefabPaths::TUTORIAL_MAIN_PREFAB_PATH);
        // The tutorial opens on page 1, so page n takes n - 1 taps: showPage(3) taps twice and
        // showPage(1) not at all. Time runs on before each tap.
        for (int page = 1; page < number; ++page) {
            simulation.run(1);
            simulation.tap("next");
        }
    };
}

const SceneEntry PAGES[]{
    {"legacy-tutorial", showPage(1)},   {"legacy-tutorial-2", showPage(2)}, {"legacy-tutorial-3", showPage(3)},
    {"legacy-tutorial-4", showPage(4)}, {"legacy-tutorial-5", showPage(5)}, {"legacy-tutorial-6", showPage(6)},
    {"legacy-tutorial-7", showPage(7)}, {"legacy-tutorial-8", showPage(8)},
};

} // namespace
} // namespace bristlow::legacy
