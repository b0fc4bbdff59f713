// The strip of four aids along the bottom of the game screen, wired to the grid and the clock, and to the keys 1 to 4.
#pragma once

#include "economy/aids/power_ups.h"

#include <array>

namespace bristlow {

struct GridArea;

struct AidBar {
    static constexpr Vec2 SIZE{720, 140};

    Node& root;
    TimeFreezePowerUp& timeFreeze;
    TimeAddPowerUp& timeAdd;
    TwoHintsPowerUp& twoHints;
    TwoChancesPowerUp& twoChances;

    /// From left to right.
    std::array<BasePowerUp*, 4> all() const { return {&timeFreeze, &timeAdd, &twoHints, &twoChances}; }
};

/// Call it inside a template. Each button is named after its aid's type, such as "TIME_FREEZE".
AidBar buildAidBar(Node& parent, const Anchors& anchors, const GridArea& grid, const Handle<GameTimer>& timer,
                   const Handle<CurrentGameStatistics>& statistics);

} // namespace bristlow
