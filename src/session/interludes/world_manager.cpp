/*
 * Shows a change-over screen when a new world begins and lets the game go on once it is closed.
 * startNewWorld puts up the screen and prepares the scene for the world already in progress, so
 * that world must be set beforehand. Closing destroys the screen and then takes the base class's
 * path, which reports to the game manager.
 */
#include "session/interludes/world_manager.h"

#include "foundation/resources/prefab_resources_util.h"
#include "foundation/util/util.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "session/flow/game_manager_delegator.h"
#include "session/progress/current_world.h"

namespace bristlow {

void IWorldManager::onWorldChangeOverScreenClose()
{
    GameManagerDelegatorManager::manager().onExtraNotificationScreenClose();
}

void DefaultWorldManager::startNewWorld()
{
    currentWorldChangeOverScreen_ =
        instantiate(PrefabPaths::WORLD_CHANGE_OVER_SCREEN_PREFAB,
                    *WorldDelegatorManager::currentDelegatorManager->worldChangeOverScreenParentContainer);
    // The rule display is emptied and the colours are taken from the new world's first level.
    RuleDisplayAnimation::ruleDisplayAnimationController->clearContainers();
    MainGameColorThemeController::currentColorThemeController->setColorThemeWithStyles(
        currentWorld().getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START));
    GameManagerDelegatorManager::manager().setCurrentGameState(GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD);
}

void DefaultWorldManager::onWorldChangeOverScreenClose()
{
    // The screen is removed before the game manager hears of the closing, so whatever it starts
    // next does not find the old screen still held here.
    Util::destroyGameObject(currentWorldChangeOverScreen_);
    IWorldManager::onWorldChangeOverScreenClose();
}

} // namespace bristlow
