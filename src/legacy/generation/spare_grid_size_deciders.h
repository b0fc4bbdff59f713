// Three spare rules for the basic world's grid sizes, which no world uses.
#pragma once

#include "generation/levels/grid_size_deciders.h"

namespace bristlow::legacy {

class BasicWorldGridSizeDecider_Unused final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

class InfiniteMode_BasicWorldGridSizeDecider_Unused final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

class BurstMode_BasicWorldGridSizeDecider_Unused final : public WorldGridSizeDecider {
public:
    GridSize decideGridSize(int currentLevelNum, int totalLevelsInWorld) const override;
};

} // namespace bristlow::legacy
