/*
 * Prepares the whole series of grids for one level on construction, then hands them out one by
 * one. The size bounds and styles for the level are decided first, because the combinations are
 * built from both.
 */
#include "legacy/aspects/level_info.h"

#include "legacy/generation/grid_creation_combinations_decider.h"
#include "legacy/generation/grid_size_decider.h"
#include "legacy/generation/grid_styles_decider.h"

#include <stdexcept>

namespace bristlow::legacy {

LevelInfo::LevelInfo(int currentLevelNum)
    : LevelInfo(currentLevelNum, NumMatchCasesInLevelDecider::numMatchCasesRequiredForLevelUp(currentLevelNum))
{
}

LevelInfo::LevelInfo(int currentLevelNum, int numMatchCasesRequiredForLevelUp)
    : currentLevelNum_(currentLevelNum), numMatchCasesInCurrentLevel_(numMatchCasesRequiredForLevelUp)
{
    // Level 0 is accepted; a negative level throws before any grid is decided.
    if (currentLevelNum < 0)
        throw std::logic_error("level num can't be less than 0");
    const GridSize gridSizeBounds = GridSizeDecider::decideGridSize(currentLevelNum);
    const GridStyleInfo gridStylesAvailable = GridStylesDecider::getGridStylesAvailable(currentLevelNum);
    gridCreationInfo_ = GridCreationCombinationsDecider::getGridCreationInfo(
        currentLevelNum, numMatchCasesInCurrentLevel_, gridSizeBounds, gridStylesAvailable);
}

std::shared_ptr<GridCreationInfo> LevelInfo::getNextGridCreationInfo()
{
    // The index advances only while entries remain. With three entries, three calls return them in
    // order, and every later call returns null, which tells the caller that the level has no more
    // grids.
    return currentIndex_ < std::ssize(gridCreationInfo_) ? gridCreationInfo_[currentIndex_++] : nullptr;
}

} // namespace bristlow::legacy
