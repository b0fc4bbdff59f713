/*
 * Plays games through the session fixture with developer overrides in the scene, and checks that
 * the rule, its styles, the level, the clock and the starting grid follow them. Each test sets
 * fields on a component that already sits in the scene, then calls play(), so the game starts with
 * the overrides in place. The results are read back from the running game, not from the component.
 */
#include "foundation/developer/test_op_combo.h"
#include "generation/choosers/rule_schedules.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/view/markers/grid_row_column_marker_ui.h"
#include "session/progress/level_manager.h"
#include "session_test.h"

#include <set>

namespace bristlow {
namespace {

class DeveloperOverrides : public SessionTest {
protected:
    static int level() { return LevelDelegatorManager::manager().getLevelNum(); }
    static bool marksALine() { return sceneRoot().findComponent<GridRowColumnMarkerUI>() != nullptr; }

    // Added while the fixture is built, so the component is in the scene before a test body sets
    // its fields and starts a game.
    TestOpCombo& overrides = sceneRoot().add<TestOpCombo>();
};

TEST_F(DeveloperOverrides, ForceOneRuleWithItsColoursLevelAndTimeInALockedWorld)
{
    overrides.opcomboIdNum = 1;
    overrides.isColumnOnly = true;
    overrides.maxStylesToUseInGrid = overrides.maxStylesToUseInRuleResult = 1;
    overrides.stopPreviousWorldoperatorCombination = true;
    overrides.levelNumToUse = 7;
    overrides.timePerGrid = 77;
    EXPECT_TRUE(World::isWorldUnlocked(NUMBERS_I_WORLD_ID));

    play(GAME_MODE::INFINITY_MODE, NUMBERS_I_WORLD_ID);
    // Clearing a grid in each round shows that rule, level and time stay forced from grid to grid.
    for (int round = 1; round <= 7; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(rule().getOperatorCombinationUsedOnceSaveKey(), numbersISchedule()[1].operatorCombinationId);
        EXPECT_EQ(rule().getOperatorCombinationType(), RuleKind::COLUMN_ONLY);
        std::set<std::string> styles;
        for (const GridBlock* block : grid().blocks())
            styles.emplace(block->gridNumberDetails()->gridStyle.name());
        EXPECT_EQ(styles.size(), 1);
        EXPECT_EQ(level(), 7);
        EXPECT_EQ(timer().getMaxTime(), 77);
        hurry([this] { clearGrids(1); });
    }
}

TEST_F(DeveloperOverrides, ShowTheAnswerAndTakeEveryColumnButNoRow)
{
    overrides.levelNumToUse = 0;
    overrides.numGridsInOneLevel = 2;
    play();
    // Swipes column 0 whatever the answer is. After six rounds it goes on until the right answer
    // is a row, because the last swipe needs a row to be refused.
    for (int round = 0; round < 6 || !rightAnswer().correctRowNum(); ++round) {
        EXPECT_TRUE(marksALine());
        swipe({SwipeDirection::UP_TO_DOWN, 0});
        hurry([this] { awaitGrid(); });
        // With two grids to a level, round 0 leaves level 1, round 1 gives 1 + 2 / 2 = 2, and
        // round 5 gives 4.
        EXPECT_EQ(level(), 1 + (round + 1) / 2);
    }
    swipe(rightAnswer());
    EXPECT_EQ(game().numGridsFailedToClear(), 1);
}

TEST_F(DeveloperOverrides, StartFromALaterGridOnce)
{
    overrides.cheatMode = overrides.showCorrectRowColumn = false;
    overrides.levelNumToUse = 0;
    overrides.startingGridNumber = 12;
    play();
    EXPECT_TRUE(showsText("12 / "));
    EXPECT_FALSE(marksALine());
    hurry([this] { clearGrids(3); });
    EXPECT_EQ(level(), 2);
    hurry([this] { clearGrids(1); });
    EXPECT_EQ(level(), 3);
    // Starting at grid 12 counts 11 grids as cleared, and the four cleared here make 15.
    EXPECT_EQ(game().numGridsCleared(), 15);
}

} // namespace
} // namespace bristlow
