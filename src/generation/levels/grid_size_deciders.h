// How large a level's grids are, and how many of them it holds.
#pragma once

#include "engine/core/geometry.h"

namespace bristlow {

/// The bounds of one level's grid sizes, both ends included.
struct GridSize {
    int maxRows = 0;
    int minRows = 0;
    int maxColumns = 0;
    int minColumns = 0;

    /// Draws a size. It is always square; the flag only changes how unequal draws are settled.
    Vec2 getNumRowsColumns(bool isSquareGridReqd) const;

    bool operator==(const GridSize&) const = default;
};

/// Grids grow by the share of the world that is done, or by level number when it has no last level.
class WorldGridSizeDecider {
public:
    virtual ~WorldGridSizeDecider() = default;
    virtual GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const;
};

class BurstMode_WorldGridSizeDecider final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

class InfiniteMode_WorldGridSizeDecider final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

class Marathon_WorldGridSizeDecider final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

class WorldNumGridsInOneLevelDecider {
public:
    static constexpr int GRIDS_PER_LEVEL = 5;

    int getNumGridsInLevel(int currentLevelNum) const;
};

} // namespace bristlow
