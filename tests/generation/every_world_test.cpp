// Whatever a world plans can be played.
#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "generation/choosers/rule_schedules.h"
#include "generation/planning_test.h"
#include "generation/worlds/world_catalogue.h"

namespace bristlow {
namespace {

/// Past the last new rule of any world, and then one for each later grid size.
std::vector<int> levelsToPlan()
{
    // The first 25 levels are planned one by one, then three single later levels, which keeps the
    // run short across all modes and difficulties.
    std::vector<int> levels = numbersBetween(1, 25);
    levels.insert(levels.end(), {35, 91, 151});
    return levels;
}

class EveryWorldTest : public PlanningTest, public testing::WithParamInterface<std::string> {
protected:
    // A failed ASSERT leaves only this function, so the caller wraps each call in
    // ASSERT_NO_FATAL_FAILURE to stop there as well.
    static void expectWinnable(const GridCreationInfo& recipe)
    {
        OperatorCombination& rule = *recipe.operatorCombination;
        const GridBlockMatrix& grid = recipe.getGridBlockInfoObjects();
        const int side = static_cast<int>(recipe.gridSize.x);
        ASSERT_TRUE(side >= 2 && side <= rule.traits().maxSize) << idOf(recipe) << ", size " << side;
        // The side was read from the width alone; comparing both rows and columns with it also
        // rejects a grid that is not square.
        ASSERT_TRUE(grid.rows() == side && grid.columns() == side) << idOf(recipe);
        // The rule must accept its own answer, which shows that at least one result wins the grid.
        ASSERT_TRUE(rule.isMatchConditionAchieved(rule.answer())) << idOf(recipe);
        const World& world = *WorldsManager::currentWorldsManager->currentWorldInProgress;
        ASSERT_GT(world.gameTime().getTimeForCurrentGrid(rule, 1, recipe.gridSize), 0) << idOf(recipe);
    }

    static void planEveryModeAndDifficulty(int seed)
    {
        for (const GAME_MODE mode : {GAME_MODE::STORY_MODE, GAME_MODE::BURST_MODE, GAME_MODE::INFINITY_MODE}) {
            using enum DifficultyLevel;
            for (const DifficultyLevel difficulty : {KID_EASY, DEFAULT, MEDIUM, HARD}) {
                // The seed is raised before use, so a start of 100 gives seeds 101 to 112 for 3
                // modes times 4 difficulties, and a start of 200 gives 201 to 212. The trace
                // prints it, so a failing plan can be repeated.
                Random::seed(++seed);
                Settings::setCurrentDifficultyLevel(difficulty);
                startGame(mode, GetParam());
                for (const int level : levelsToPlan()) {
                    SCOPED_TRACE(fmt::format("seed {}, level {}", seed, level));
                    for (const auto& recipe : plan(level))
                        ASSERT_NO_FATAL_FAILURE(expectWinnable(*recipe));
                }
            }
        }
    }
};

TEST_P(EveryWorldTest, EveryGridBuildsWithinItsLimitAndCanBeWon)
{
    planEveryModeAndDifficulty(100);
    // Stores one success for each scheduled rule of every world, so the second pass plans for a
    // player who already has results.
    for (const WorldDefinition& world : worldCatalogue())
        for (const ScheduleEntry& entry : ruleScheduleOf(world.id))
            saveOperatorResultCount(getOperatorResultSuccessKey(entry.operatorCombinationId), 1);
    planEveryModeAndDifficulty(200);
}

std::vector<std::string> allWorldIds()
{
    std::vector<std::string> ids;
    for (const WorldDefinition& world : worldCatalogue())
        ids.push_back(world.id);
    return ids;
}

// The id ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryWorldTest, testing::ValuesIn(allWorldIds()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bristlow
