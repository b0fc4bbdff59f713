// Overrides for building and tuning rules. They apply for as long as this component is in the scene.
// It cheats by default, so the game's own scene must never hold one.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class TestOpCombo : public Component {
public:
    static inline Handle<TestOpCombo> currentTestOpCombo;

    /// A position in the current world's rule catalogue forces that rule on every grid.
    int opcomboIdNum = 0;
    /// Replaces the level number when it is at least 1.
    int levelNumToUse = 1;

    // How the forced rule is built.
    int maxStylesToUseInGrid = 3;
    int maxStylesToUseInRuleResult = 3;
    bool isColumnOnly = false;
    bool isRowOnly = false;

    /// Applies when above 0.
    int numGridsInOneLevel = 0;
    /// In seconds; applies when above 0.
    int timePerGrid = 0;
    /// Keeps the previous world's rules out of the current one.
    bool stopPreviousWorldoperatorCombination = false;
    bool showCorrectRowColumn = true;
    bool unlockAllWorlds = true;
    /// Every column counts as right and every row as wrong.
    bool cheatMode = true;
    /// Above 0, the game starts as if this grid had been reached.
    int startingGridNumber = -1;
    bool startingGridNumberUtilized = false;

private:
    void onCreate() override { currentTestOpCombo = this; }
};

} // namespace bristlow
