/*
 * Puts the game together in a fixed order. Templates are registered first, then the hooks that let
 * lower layers call upwards are filled in, and then the managers are built, so a manager finds
 * both in place when it is created. The screens come last, on top of the managers. startGame goes
 * the whole way, while startManagers stops before the screens. The hooks are set once, and those
 * that depend on the current game, level or world look it up at the moment they are called.
 */
#include "app/start_up.h"

#include "app/window_keys.h"
#include "character/character_screen_templates.h"
#include "character/outfit/bristlow_character_customization_manager.h"
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "economy/economy_templates.h"
#include "economy/gifts/reward_manager.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/application.h"
#include "engine/core/assets.h"
#include "engine/input/focus.h"
#include "engine/scene/templates.h"
#include "foundation/foundation.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/contents/content_templates.h"
#include "grid/model/color_blind_prefabs_holder.h"
#include "grid/view/grid_area.h"
#include "kit/palette.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_panel_templates.h"
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/navigation/screen_timeout.h"
#include "screens/opening/opening_screen.h"
#include "screens/opening/v1_4_release_update_info.h"
#include "screens/options/toolbox_screen.h"
#include "screens/worlds/world_selection_screen.h"
#include "services/analytics/analytics.h"
#include "services/device_services.h"
#include "services/dialogs/save_file_notices.h"
#include "session/api/running_game.h"
#include "session/progress/level_manager.h"
#include "session/scene/main_game_scene.h"
#include "session/tutorial/tutorial_result_op_combo_game_manager.h"
#include "session/tutorial/tutorial_scene.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_manager.h"
#include "stats/statistics_templates.h"

namespace bristlow {
namespace {

// Lets the world code charge for a world and report progress without knowing the wallet or the
// analytics.
World::Hooks worldHooks()
{
    // Turns an analytics call with three arguments into a callback that takes only the world's ID.
    // Mode and difficulty are read inside the inner lambda, so an event carries their values at
    // the time it happens, not those at start-up.
    const auto inCurrentGame = [](auto markEvent) {
        return [markEvent](const std::string& worldId) {
            markEvent(Settings::currentGameMode, Settings::currentDifficultyLevel(), worldId);
        };
    };
    return {
        .payForUnlock =
            [](int cost) {
                return InGameCurrencyGlobal::tryToPay(cost, CURRENCY_EARN_AND_USE_SOURCES::USE_UNLOCK_WORLDS);
            },
        .showNotEnoughDiamonds = InGameCurrencyGlobal::showNotEnoughDiamonds,
        .worldUnlockedThroughGameplay = inCurrentGame(Analytics::markWorldUnlockedThroughGameplay),
        .worldCompleted = inCurrentGame(Analytics::markWorldCompleted),
    };
}

} // namespace

void registerTemplates()
{
    // foundation

    // grid and rules
    registerContentTemplates();
    registerGridBlockTemplates();
    registerGridViewTemplates();
    registerRuleDisplayTemplates();

    // the game scene
    registerGameSceneTemplates();
    registerTutorialSceneTemplates();
    registerCharacterScreenTemplates();
    registerTemplate(PrefabPaths::CONTINUE_GAME_OPTION_SCREEN_PREFAB_PATH, buildContinueGameOptionScreen);

    // menus
    registerOptionsTemplates();
    registerEconomyTemplates();
    registerServiceTemplates();
    registerWorldTemplates();
    registerStatisticsTemplates();
}

void installHooks()
{
    // engine
    Focus::look = {.color = palette::GOLD, .onItsOwnColor = palette::INK, .width = 6, .gap = 6};

    // foundation
    LocalizationManager::onLanguageUsed = Analytics::markLanguageUsed;

    // The application can also close while no game is running, and then there is nothing to end.
    Application::onClose = [] {
        if (IRunningGame::current)
            IRunningGame::current->endBeforeClosing();
    };

    // device services
    SaveFileNotices::isGameInProgress = [] { return IRunningGame::isInState(GAME_STATE::GAME_IN_PROGRESS); };

    // screens
    ScreenChangeHandler::tutorialHooks = {TutorialGameManager::isMainTutorialViewedAtleastOnce,
                                          TutorialResultOpComboGameManager::shouldResultOpComboTutorialBeShown};

    // rules and generation
    RuleHooks::resizeOperatorBands = GridUISizing::resizeCurrentOperatorBands;
    // Empty when there is no level manager, so the rules can ask for the number outside a game
    // too.
    RuleHooks::levelNum = [] {
        const auto levels = LevelDelegatorManager::currentDelegatorManager;
        return levels ? std::optional(levels->getDelegate()->getLevelNum()) : std::nullopt;
    };
    World::hooks = worldHooks();
    // The manager or a world in progress may be absent, and either case gives an empty theme. The
    // style is asked for at the number a world's levels start with, so it does not follow the
    // level being played.
    GridRightOrWrongAnimation::worldTheme = [] {
        const auto worlds = WorldsManager::currentWorldsManager;
        const Handle<World> world = worlds ? worlds->currentWorldInProgress : nullptr;
        return world ? std::optional(world->getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START)) : std::nullopt;
    };
}

// The order of the add calls is the order of dependence: a manager moved above one that it reads
// would be created before it. They share the one Managers node, which is returned as the
// template's root.
Node& buildManagers(Node& parent)
{
    Node& managers = parent.addChild("Managers");
    buildFoundation(managers);

    // device services
    managers.add<AndroidBackButton>();
    managers.add<WindowKeys>();
    addDeviceServices(managers);

    // worlds
    managers.add<ColorBlindPrefabsHolder>();
    managers.add<WorldsManager>();

    // statistics
    managers.add<SessionStatistics>();
    managers.add<StatisticsManager>();
    managers.add<AchievementManager>();

    // economy, after the statistics that it reads
    managers.add<InGameCurrencyGlobal>();
    managers.add<BoosterManager>();
    managers.add<ContinueGameOptionManager>();
    managers.add<RewardManager>();

    // the character
    buildWardrobe(managers);

    return managers;
}

Node& buildRootScene(Node& parent)
{
    Node& root = parent.addChild("Screens");
    auto& stack = root.add<ScreenChangeHandler>();
    const OpeningScreenParts opening = buildOpeningScreen(root);
    // The stack is added before the opening screen is built, so its links to that screen's parts
    // can only be filled in here, from what buildOpeningScreen returns.
    stack.parentCanvas = root;
    stack.baseScreen = opening.root;
    stack.openingScreenMovingPartsContainer = opening.movingParts;
    stack.openingScreenStaticPartsContainer = opening.staticParts;
    stack.openingScreenStaticPartsParentContainer = opening.staticPartsParent;
    stack.worldSelectionScreenParentContainer = root.addChild("World Selection Parent");
    root.add<ScreenTimeout>();
    buildReleaseUpdateInfo(root);
    return root;
}

void startManagers()
{
    registerTemplates();
    installHooks();
    instantiate(buildManagers, sceneRoot());
}

void startGame()
{
    startManagers();
    instantiate(buildRootScene, sceneRoot());
}

// The first entry covers the mouths as a group, the second pairs two single files, and the third
// covers the grid's pictures. Only the mouths set growInFromHalf. Eye and eyelid have equal sides
// because the character's addEye gives both the same box.
std::vector<PicturesAlike> picturesAlike()
{
    // A mouth swaps in from a scale that shows it at half the sides; the lid first shows at a blink, seconds in; a
    // grid's line is marked right, wrong, hinted or chosen with one of the grid's pictures, each at the same sides.
    return {{.pictures = {assetPath("images/character/mouths")}, .growInFromHalf = true},
            {.pictures = {assetPath("images/character/eye.svg"), assetPath("images/character/eyelid.svg")}},
            {.pictures = {assetPath("images/grid")}}};
}

} // namespace bristlow
