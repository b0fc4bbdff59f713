// A level's plan from before there were worlds, with its length and its time per grid. The game no longer uses it.
#pragma once

#include "foundation/settings/game_mode.h"
#include "generation/levels/grid_size_deciders.h"
#include "rules/core/grid_creation_info.h"

namespace bristlow::legacy {

struct NumMatchCasesInLevelDecider {
    static constexpr int NUM_GRIDS_IN_ONE_LEVEL = 6;

    static int numMatchCasesRequiredForLevelUp(int /*level*/) { return NUM_GRIDS_IN_ONE_LEVEL; }
};

struct GameTime {
    /// None: a grid has only the seconds of the time booster.
    static int getTimeForCurrentMatchCase(int /*level*/, const OperatorCombination& /*rule*/,
                                          DifficultyLevel /*difficulty*/, Vec2 /*gridSize*/)
    {
        return 0;
    }
};

class LevelInfo {
public:
    // Both throw std::logic_error for a negative level.
    explicit LevelInfo(int currentLevelNum);
    LevelInfo(int currentLevelNum, int numMatchCasesRequiredForLevelUp);

    int currentLevelNum() const { return currentLevelNum_; }
    /// Whether every grid has been handed out.
    bool isLevelUp() const { return currentIndex_ >= numMatchCasesInCurrentLevel_; }
    /// Null past the end.
    std::shared_ptr<GridCreationInfo> getNextGridCreationInfo();

private:
    int currentLevelNum_;
    int numMatchCasesInCurrentLevel_;
    std::vector<std::shared_ptr<GridCreationInfo>> gridCreationInfo_;
    int currentIndex_ = 0;
};

} // namespace bristlow::legacy
