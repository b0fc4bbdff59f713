// How many whole seconds the player gets for the next grid.
#pragma once

#include "engine/core/geometry.h"

namespace bristlow {

class OperatorCombination;

/// The story's fixed schedule, by the grid's number alone.
class WorldGameTime {
public:
    virtual ~WorldGameTime() = default;

    /// `currentGridNumber` counts the grids of this world in this game, from 1.
    virtual int getTimeForCurrentGrid(const OperatorCombination& rule, int currentGridNumber, Vec2 gridSize) const;
};

/// Starts from the rule's own time and shrinks towards a minimum for the grid's size.
class InfiniteMode_WorldGameTime final : public WorldGameTime {
public:
    int getTimeForCurrentGrid(const OperatorCombination& rule, int currentGridNumber, Vec2 gridSize) const override;
};

} // namespace bristlow
