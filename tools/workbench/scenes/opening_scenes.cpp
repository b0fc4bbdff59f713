/*
 * Opens the whole game on its opening screen, as a first or a later launch, and goes on from there
 * to the options, the about screen, the release notes and the difficulty help. Each set-up goes
 * through showFirstLaunch, which builds the root scene, before it opens anything further. What the
 * opening screen should find, such as the session count and the currency, has to be set before
 * that call.
 */
#include "app/start_up.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/opening/v1_4_release_update_info.h"
#include "screens/options/difficulty_level_button_handlers.h"
#include "stats/counters/session_statistics.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

void showFirstLaunch(Simulation&)
{
    instantiate(buildRootScene, sceneRoot());
}

void showLaterLaunch(Simulation& simulation)
{
    SessionStatistics::currentSessionStatistics->totalNumSessionsTillDateIncludingCurrent = 2;
    InGameCurrencyGlobal::addToCurrency(128, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    showFirstLaunch(simulation);
}

// Takes a pointer to a member function, so one set-up serves different button handlers. The shared
// handler is looked up inside the lambda, after the root scene is built, and not when the entry is
// made.
SceneSetUp menu(void (ScreenChangeHandler::*open)())
{
    return [open](Simulation& simulation) {
        showFirstLaunch(simulation);
        (*ScreenChangeHandler::screenChangeHandler.*open)();
    };
}

void showWhatsNew(Simulation& simulation)
{
    showFirstLaunch(simulation);
    auto& popup = *instantiate(buildReleaseUpdateInfo, sceneRoot()).get<V1_4ReleaseUpdateInfo>();
    popup.setEnabled(false);
    popup.updateInfoTextGUI->setText(V1_4ReleaseUpdateInfo::getUpdateInfoToShow(false, false));
}

void showDifficultyHelp(Simulation& simulation)
{
    showFirstLaunch(simulation);
    // Hung under the handler's canvas rather than the scene root, so the control stands where the
    // game's own screens do.
    Node& screen =
        kit::backdrop(*ScreenChangeHandler::screenChangeHandler->parentCanvas, "Sheet", palette::MINT).node();
    buildDifficultyControl(screen, kit::box(30, 60, 660, 150));
    simulation.tap("difficultyHelp");
}

const SceneEntry OPENING{"opening", showLaterLaunch};
const SceneEntry FIRST_LAUNCH{"opening-first-launch", showFirstLaunch};
const SceneEntry OPTIONS{"options", menu(&ScreenChangeHandler::onToolboxButtonClick)};
const SceneEntry ABOUT{"about", menu(&ScreenChangeHandler::onAboutButtonClick)};
const SceneEntry WHATS_NEW{"whats-new", showWhatsNew};
const SceneEntry DIFFICULTY{"difficulty-help", showDifficultyHelp};

} // namespace
} // namespace bristlow
