/*
 * Turns progress through the worlds into a length and a percentage to draw. The stretches of the
 * worlds before the current one count in full, and the current one by the share of its grids. The
 * starting length is recorded in onCreate, because the growth given to the statistics is measured
 * from it.
 */
#include "legacy/aspects/moustache_length.h"

#include "character/moustache/moustache_draw_animation.h"
#include "session/api/moustache_length.h"
#include "session/progress/current_world.h"
#include "stats/game/current_game_statistics.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bristlow::legacy {
namespace {

/// By rank. They add up to the full length.
constexpr std::array<float, 10> CENTIMETRES{25, 25, 35, 35, 50, 50, 60, 60, 75, 85};
constexpr int WORLDS = CENTIMETRES.size();
constexpr float LEAST_VISIBLE_PERCENTAGE = 4;

float stretchAtRank(int rank)
{
    if (WorldsManager::getTotalCountOfWorldsExcludingLastEndlessWorldAndBonusWorlds() != WORLDS)
        throw std::runtime_error(
            "Count of wotlds does not match with the implementation of this method!! Please recheck!!");
    // A rank outside the table takes the nearest end: -1 reads 25, and 12 reads 85.
    return CENTIMETRES[std::clamp(rank, 0, WORLDS - 1)];
}

} // namespace

void MoustacheLength::onCreate()
{
    if (currentMoustacheLengthTracker)
        currentMoustacheLengthTracker->DestroyStaticInstance();
    currentMoustacheLengthTracker = this;
    moustacheLengthInCentiMetreAtGameStart = getMoustacheLengthInCmAtStartOfWorld(currentWorld().getWorldId());
}

void MoustacheLength::DestroyStaticInstance()
{
    moustacheDrawAnimation = nullptr;
    if (currentMoustacheLengthTracker == this)
        currentMoustacheLengthTracker = nullptr;
}

float MoustacheLength::getMoustacheLengthInCmForWorld(const std::string& worldId)
{
    return stretchAtRank(WorldsManager::getRankIndexOfWorldWithId(worldId));
}

float MoustacheLength::getMoustacheLengthInCmAtStartOfWorld(const std::string& worldId)
{
    const int worldsBefore = WorldsManager::getRankIndexOfWorldWithId(worldId);
    float length = MIN_MOUSTACHE_LENGTH;
    // The world's own stretch is left out: rank 0 gives 0, and rank 3 gives 25 + 25 + 35 = 85.
    for (int rank = 0; rank < worldsBefore; ++rank)
        length += stretchAtRank(rank);
    return length;
}

float MoustacheLength::getPercentageProgress(CurrentGameStatistics& stats)
{
    const World& world = currentWorld();
    float length = getMoustacheLengthInCmAtStartOfWorld(world.getWorldId());
    // A world without grids adds nothing, which also avoids a division by zero.
    if (const int grids = world.getTotalNumberOfGridsInWorld(); grids > 0) {
        // At rank 2, with 5 of 20 grids, the share is 0.25 and adds 8.75 to the 50 before it. The
        // clamp keeps a larger count to one full stretch.
        const float share = std::clamp(static_cast<float>(stats.getCurrentWorldGridCount()) / grids, 0.f, 1.f);
        length += getMoustacheLengthInCmForWorld(world.getWorldId()) * share;
    }
    moustacheLengthInCentiMetre = length;
    stats.setMoustacheLength(length - moustacheLengthInCentiMetreAtGameStart);
    return std::clamp(length / MAX_MOUSTACHE_LENGTH * 100, 0.f, 100.f);
}

void MoustacheLength::updateProgress(CurrentGameStatistics& stats, float animationDuration, bool forceAnimation)
{
    runMoustacheAnimation(getPercentageProgress(stats), animationDuration, forceAnimation);
}

void MoustacheLength::runMoustacheAnimation(float percentage, float animationDuration, bool forceAnimation) const
{
    // A drawing waits for a gain of 4 points, but the cap lets the end through: after 98 the
    // threshold is 100, not 102.
    if (forceAnimation || percentage >= std::min(lastProgressPercentageDrawn + LEAST_VISIBLE_PERCENTAGE, 100.f))
        moustacheDrawAnimation->drawMoustache(percentage, animationDuration);
}

void MoustacheLength::runVideoPreviewAnimation(float duration) const
{
    moustacheDrawAnimation->startAnimation(duration);
}

} // namespace bristlow::legacy
