/*
 * Ties each prefab path to the function that builds its nodes, so that instantiate() can make a
 * screen or a piece of confetti from the path alone. It has to run before the first of these paths
 * is instantiated.
 */
#include "character/character_screen_templates.h"

#include "character/celebration/confetti_screens.h"
#include "character/celebration/high_score_screen_animation.h"
#include "character/celebration/world_change_over_screen.h"
#include "character/effects/confetti_celebration.h"
#include "character/game_over/game_over_screen.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"

namespace bristlow {

void registerCharacterScreenTemplates()
{
    registerTemplate(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH, buildGameOverScreen);
    registerTemplate(PrefabPaths::HIGH_SCORE_SCREEN_PREFAB_PATH, buildHighScoreScreen);
    registerTemplate(PrefabPaths::WORLD_CHANGE_OVER_SCREEN_PREFAB, buildWorldChangeOverScreen);
    registerTemplate(PrefabPaths::FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH,
                     buildMoustacheFullLengthMilestoneScreen);
    registerTemplate(PrefabPaths::MARATHON_COMPLETION_CONGRATULATORY_SCREEN_PREFAB_PATH,
                     buildMarathonCompletionCongratulatoryScreen);
    // Not a screen: ConfettiCelebration::instantiatePiece() asks for this path whenever it needs
    // another piece.
    registerTemplate(PrefabPaths::CONFETTI_BLOCK_PREFAB_PATH, buildConfettiBlock);
}

} // namespace bristlow
