#include "app/start_up.h"

#include "character/outfit/bristlow_character_customization_manager.h"
#include "engine/scene/templates.h"
#include "foundation/foundation.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/view/grid_area.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_panel_templates.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {

void registerTemplates()
{
    // foundation

    // grid and rules
    registerGridBlockTemplates();
    registerGridViewTemplates();
    registerRuleDisplayTemplates();

    // the game scene

    // menus
}

void installHooks()
{
    // foundation

    // rules and generation
    RuleHooks::resizeOperatorBands = GridUISizing::resizeCurrentOperatorBands;
}

Node& buildManagers(Node& parent)
{
    Node& managers = parent.addChild("Managers");
    buildFoundation(managers);

    // device services

    // worlds
    managers.add<WorldsManager>();

    // statistics
    managers.add<SessionStatistics>();
    managers.add<StatisticsManager>();
    managers.add<AchievementManager>();

    // economy

    // the character
    buildWardrobe(managers);

    return managers;
}

Node& buildRootScene(Node& parent)
{
    return parent.addChild("Screens");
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

} // namespace bristlow
