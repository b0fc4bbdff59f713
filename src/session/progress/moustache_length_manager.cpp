/*
 * Turns the number of cleared grids into a percentage, a length and a drawn moustache.
 * getPercentageProgress is the one place that updates the stored length, so readers of the length
 * see the state of its last call.
 */
#include "session/progress/moustache_length_manager.h"

#include "character/moustache/moustache_draw_animation.h"
#include "session/progress/current_world.h"
#include "stats/game/current_game_statistics.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr float LEAST_VISIBLE_PERCENTAGE = 4;

} // namespace

float DefaultMoustacheLengthManager::getPercentageProgress(CurrentGameStatistics& stats)
{
    // Multiplied first, so that a milestone is reached exactly and not a grid late.
    const float percentage = std::min(100.f * stats.numGridsCleared() / std::max(gridsForFullLength(), 1), 100.f);
    moustacheLengthInCentiMetre_ =
        MIN_MOUSTACHE_LENGTH + percentage * (MAX_MOUSTACHE_LENGTH - MIN_MOUSTACHE_LENGTH) / 100;
    stats.setMoustacheLength(moustacheLengthInCentiMetre_ - getMoustacheLengthInCentiMetreAtGameStart());
    return percentage;
}

void DefaultMoustacheLengthManager::updateProgress(CurrentGameStatistics& stats, float animationDuration,
                                                   bool forceAnimation)
{
    const float percentage = getPercentageProgress(stats);
    const auto drawing = MoustacheLengthDelegatorManager::currentDelegatorManager->moustacheDrawAnimation;
    // The length and the statistics are already up to date here, even when nothing is drawn.
    if (percentage >= LEAST_VISIBLE_PERCENTAGE || forceAnimation)
        drawing->drawMoustache(percentage, animationDuration);
}

int DefaultMoustacheLengthManager::gridsForFullLength() const
{
    return currentWorld().getTotalNumberOfGridsInWorld();
}

} // namespace bristlow
