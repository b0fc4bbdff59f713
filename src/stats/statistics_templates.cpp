/*
 * Ties the prefab paths of the statistics, graph, achievement and objective screens to the
 * functions that build them, so that a path is enough to name what should be built.
 */
#include "stats/statistics_templates.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "stats/graphs/track_record_graph_screen.h"
#include "stats/screens/achievement_display_container.h"
#include "stats/screens/achievements_screen.h"
#include "stats/screens/objectives_screens.h"
#include "stats/screens/overall_statistics_screen.h"

namespace bristlow {

// Hands over the builders themselves without calling them, so no node is made here.
void registerStatisticsTemplates()
{
    registerTemplate(PrefabPaths::STATISTICS_SCREEN_PREFAB_PATH, buildStatisticsScreen);
    registerTemplate(PrefabPaths::TRACK_RECORD_GRAPH_SCREEN_PREFAB_PATH, buildTrackRecordGraphScreen);
    registerTemplate(PrefabPaths::ACHIEVEMENTS_SCREEN_PREFAB_PATH, buildAchievementsScreen);
    registerTemplate(PrefabPaths::OBJECTIVES_SCREEN_PREFAB_PATH, buildObjectivesScreen);
    registerTemplate(PrefabPaths::COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH, buildCompletedObjectivesScreen);
    // Achievement rows have two templates, without and with progress; the path decides which one
    // is built.
    registerTemplate(PrefabPaths::ACHIEVEMENT_DISPLAY_CONTAINER_PREFAB_PATH, buildAchievementRow);
    registerTemplate(PrefabPaths::ACHIEVEMENT_DISPLAY_CONTAINER_PROGRESS_DISPLAY_PREFAB_PATH,
                     buildAchievementRowWithProgress);
}

} // namespace bristlow
