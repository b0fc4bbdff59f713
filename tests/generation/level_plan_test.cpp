/*
 * Checks how a level is planned: the sizes, colours, lenders, order, time limits and number of its
 * grids. A copy of one world's definition is given a TestChooser, which hands out rules that know
 * only their limits and notes what the plan asked of it. Tests make a World from that definition,
 * request a plan for a level and a count of grids already played, and read the recipes or the
 * chooser's notes. Where chance is involved, they either seed the generator or draw often enough
 * to see every outcome.
 */
#include "engine/core/random.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/settings/settings.h"
#include "generation/levels/world_grid_creation_combinations_decider.h"
#include "generation/levels/world_level_info.h"
#include "generation/worlds/world_catalogue.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/core/grid_creation_info.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using enum GAME_MODE;

/// Never built: the plan only asks a rule for its limits.
class RuleUpTo : public OperatorCombination {
public:
    // The two style counts go straight to the base class, where the tests read them back from the
    // finished recipes.
    RuleUpTo(int maxSize, int gridStyles, int resultStyles)
        : OperatorCombination(gridStyles, resultStyles), maxSize_(maxSize)
    {
    }
    RuleTraits traits() const override { return {.id = "TEST_RULE", .maxSize = maxSize_}; }

private:
    RuleSentence sentence() const override { throw std::logic_error("not shown"); }
    // Throwing makes a test fail at once if planning ever starts to build a puzzle.
    Puzzle generateInfoWrapper(int, int, const Styles&) override { throw std::logic_error("not built"); }

    int maxSize_;
};

class TestChooser : public WorldGridCreationCombinationsDecider {
public:
    using WorldGridCreationCombinationsDecider::WorldGridCreationCombinationsDecider;

    // Read each time a rule is made, so a change affects the next plan but not the rules already
    // handed out.
    int maxSize = 4;
    std::vector<int> gridsAskedOfEarlierWorlds;
    /// A draw taken as each rule is chosen: where the plan has got to in the random numbers.
    std::vector<int> drawsAtRules;

private:
    RulePtr getOperatorCombination(const GridRequest&, const GridDraft& draft) override
    {
        // This draw advances the random numbers too, so draws can be compared only between runs
        // that choose the same number of rules. The wide range makes an accidental match unlikely.
        drawsAtRules.push_back(Random::range(0, 1 << 30));
        return std::make_shared<RuleUpTo>(maxSize, draft.maxColorStylesToUse, draft.maxResultColorStyles);
    }
    NumberGeneratorPtr getNumberGeneratorForResultMatching(int) override
    {
        // A new object for each call: two recipes with the same pointer would mean that the plan
        // shared one generator between grids.
        return std::make_shared<GeneralNumberGenerator>(1, 9, 0);
    }
    std::shared_ptr<GridCreationInfo> getGridCreationInfoFromPreviousWorld(const GridRequest& request) override
    {
        // Notes the request but lends nothing, so the plan has to fall back on a rule of its own
        // to fill that grid.
        gridsAskedOfEarlierWorlds.push_back(request.gridNumberInLevel);
        return nullptr;
    }
};

class LevelPlanTest : public GameTest {
protected:
    LevelPlanTest()
    {
        // Worlds made from this definition plan with a TestChooser. The unchecked cast in
        // chooserOf is valid for such worlds only.
        definition.makeChooser = [](const std::string& id) -> std::unique_ptr<WorldGridCreationCombinationsDecider> {
            return std::make_unique<TestChooser>(id);
        };
    }

    static TestChooser& chooserOf(World& world)
    {
        return static_cast<TestChooser&>(world.worldGridCreationCombinationsDecider());
    }

    // Reads the width alone, so the tests that use it take grids to be square.
    static std::vector<int> sides(const WorldLevelInfo& plan)
    {
        std::vector<int> result;
        for (const auto& recipe : plan.gridCreationInfo)
            result.push_back(static_cast<int>(recipe->gridSize.x));
        return result;
    }

    // A copy, so replacing its chooser leaves the catalogue as it was for other tests.
    WorldDefinition definition = *findWorldDefinition(BASIC_WORLD_ID);
};

TEST_F(LevelPlanTest, GridsGrowAtTheRightLevels)
{
    // Lists each level after which the size bounds change. A result of 2 and 7 means that levels 1
    // to 2, 3 to 7 and 8 onwards each have their own bounds.
    const auto lastLevels = [](const WorldGridSizeDecider& decider, int totalLevels) {
        std::vector<int> last;
        for (int level = 1; level < 200; ++level)
            if (decider.decideGridSize(level, totalLevels) != decider.decideGridSize(level + 1, totalLevels))
                last.push_back(level);
        return last;
    };
    EXPECT_THAT(lastLevels(WorldGridSizeDecider(), 10), ElementsAre(2, 7));
    EXPECT_THAT(lastLevels(WorldGridSizeDecider(), 20), ElementsAre(4, 14));
    EXPECT_THAT(lastLevels(WorldGridSizeDecider(), 30), ElementsAre(6, 21));
    // The steps come after 20 and 70 percent of the levels, rounded down: 35 levels give 7 and
    // 24.5, which becomes 24.
    EXPECT_THAT(lastLevels(WorldGridSizeDecider(), 35), ElementsAre(7, 24));
    // With a total of 0 there is no length to take a share of, so the steps lie at fixed levels,
    // and there are three of them instead of two.
    EXPECT_THAT(lastLevels(WorldGridSizeDecider(), 0), ElementsAre(3, 9, 14));
    EXPECT_THAT(lastLevels(World(definition, BURST_MODE).gridSizeDecider(), 0), ElementsAre(2, 7, 11));
    EXPECT_THAT(lastLevels(World(definition, INFINITY_MODE).gridSizeDecider(), 0), ElementsAre(10, 90, 150));

    // Level 15 lies past the last step at 14, where the size is drawn anew on each call. The set
    // must hold exactly 3 x 3 and 4 x 4, so a mixed 3 x 4 would fail.
    std::set<std::pair<float, float>> drawn;
    for (int i = 0; i < 50; ++i) {
        const Vec2 size = WorldGridSizeDecider().decideGridSize(15, 0).getNumRowsColumns(false);
        drawn.insert({size.x, size.y});
    }
    EXPECT_THAT(drawn, ElementsAre(std::pair(3.f, 3.f), std::pair(4.f, 4.f)));
}

TEST_F(LevelPlanTest, AWorldStartsSmallAndRulesCapTheSizeButNotTheColours)
{
    World world(definition, STORY_MODE);
    const auto first = WorldLevelInfo::getWorldLevelInfoForWorld(world, 8, 0);
    // With no grids played, the first two are 2 x 2 warm-ups; the rest have the 4 x 4 size of
    // level 8.
    EXPECT_THAT(sides(first), ElementsAre(2, 2, 4, 4, 4));
    EXPECT_EQ(first.gridCreationInfo[0]->operatorCombination->numGridStylesToUseInGrid, 1);
    EXPECT_NE(first.gridCreationInfo[0]->numberGenerator, first.gridCreationInfo[1]->numberGenerator);

    chooserOf(world).maxSize = 3;
    // A 3 x 3 level draws one or two colours, a 4 x 4 level two or three. Finding just 2 and 3
    // over 50 grids capped at side 3 shows that colours follow the level's size, not the rule's
    // limit.
    std::set<int> colourCounts;
    for (int i = 0; i < 10; ++i) {
        const auto plan = WorldLevelInfo::getWorldLevelInfoForWorld(world, 8, 5);
        EXPECT_THAT(sides(plan), testing::Each(3));
        for (const auto& recipe : plan.gridCreationInfo)
            colourCounts.insert(recipe->operatorCombination->numGridStylesToUseInGrid);
    }
    EXPECT_THAT(colourCounts, ElementsAre(2, 3));
    EXPECT_THROW(WorldLevelInfo::getWorldLevelInfoForWorld(world, -1, 0), std::invalid_argument);
}

TEST_F(LevelPlanTest, AWarmUpGridDrawsItsSizeAndColoursLikeAnyOther)
{
    // Level 8 of 10 has 4 x 4 bounds; with two grids played, its first two grids are no warm-ups.
    const auto drawsAtRules = [&](int gridsPlayed) {
        // Each run needs its own world, because a chooser keeps adding to its notes. Seeding comes
        // after the world is made, so that planning starts from the same point both times.
        World world(definition, STORY_MODE);
        Random::seed(27);
        const auto plan = WorldLevelInfo::getWorldLevelInfoForWorld(world, 8, gridsPlayed);
        return std::pair(sides(plan), chooserOf(world).drawsAtRules);
    };
    const auto [warmUpSides, warmUpDraws] = drawsAtRules(0);
    const auto [laterSides, laterDraws] = drawsAtRules(2);
    EXPECT_THAT(warmUpSides, ElementsAre(2, 2, 4, 4, 4));
    EXPECT_THAT(laterSides, testing::Each(4));
    // Equal draws show that a warm-up uses up as many random numbers as a full grid. If it skipped
    // any, every later grid of the level would change with the count of grids played.
    EXPECT_EQ(warmUpDraws, laterDraws);
}

TEST_F(LevelPlanTest, TheLenderIsDrawnFromTwentyTicketsForEachStepFromTheFront)
{
    // Three earlier worlds: tickets 0 to 19 for the first, 20 to 59 for the second, 60 to 119 for the third.
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Seeding twice with the same value lets the test see the ticket that the function is
        // about to draw. This holds only while the function's first draw has the same range, 20 x
        // (1 + 2 + 3) = 120. Ticket 45, for example, must give lender 1.
        Random::seed(seed);
        const int ticket = Random::range(0, 120);
        Random::seed(seed);
        const int lender = WorldGridCreationCombinationsDecider::drawPreviousWorldIndex(3);
        EXPECT_EQ(lender, ticket < 20 ? 0 : ticket < 60 ? 1 : 2) << ticket;
        drawn.insert(lender);
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST_F(LevelPlanTest, LargerGridsDrawMoreColours)
{
    // Percent of grids with one, two and three colours; the result uses any number up to the grid's.
    struct Odds {
        int level;
        int side;
        std::array<int, 3> percent;
    };
    constexpr int PLANS = 400;
    World world(definition, STORY_MODE);
    // Levels 5 and 9 lie in the 3 x 3 and 4 x 4 stretches of this world, and five grids played
    // rules out warm-ups.
    for (const Odds& odds : {Odds{5, 3, {15, 85, 0}}, Odds{9, 4, {0, 60, 40}}}) {
        std::array<int, 3> grids{};
        bool isResultWithinGrid = true;
        for (int attempt = 0; attempt < PLANS; ++attempt) {
            const auto plan = WorldLevelInfo::getWorldLevelInfoForWorld(world, odds.level, 5);
            ASSERT_THAT(sides(plan), testing::Each(odds.side));
            for (const auto& recipe : plan.gridCreationInfo) {
                const OperatorCombination& rule = *recipe->operatorCombination;
                // One colour counts at index 0. A count outside one to three makes at() throw
                // instead of writing past the array.
                ++grids.at(rule.numGridStylesToUseInGrid - 1);
                isResultWithinGrid &= rule.numGridStylesToUseForResultMatching >= 1 &&
                                      rule.numGridStylesToUseForResultMatching <= rule.numGridStylesToUseInGrid;
            }
        }
        // 400 plans of 5 grids make 2000 grids, so 15 percent means 300 and 85 percent 1700. The
        // margin of 90 leaves room for chance.
        for (int colours = 0; colours < 3; ++colours)
            EXPECT_NEAR(grids[colours], PLANS * 5 * odds.percent[colours] / 100, 90)
                << odds.side << " x " << odds.side << ", " << colours + 1 << " colours";
        EXPECT_TRUE(isResultWithinGrid);
    }
}

TEST_F(LevelPlanTest, EveryThirdGridIsBorrowedInTheStoryListOnly)
{
    const auto borrowed = [&](GAME_MODE mode) {
        World world(definition, mode);
        // Five grids are expected even though the chooser lent nothing for the borrowed ones.
        EXPECT_EQ(WorldLevelInfo::getWorldLevelInfoForWorld(world, 2, 5).gridCreationInfo.size(), 5u);
        return chooserOf(world).gridsAskedOfEarlierWorlds;
    };
    EXPECT_THAT(borrowed(STORY_MODE), ElementsAre(1, 4));
    EXPECT_THAT(borrowed(BURST_MODE), ElementsAre());
    EXPECT_THAT(borrowed(INFINITY_MODE), ElementsAre());
    // The component stays in the scene for the rest of the test, so the plans without it have to
    // come first.
    sceneRoot().add<TestOpCombo>().stopPreviousWorldoperatorCombination = true;
    EXPECT_THAT(borrowed(STORY_MODE), ElementsAre());
}

TEST_F(LevelPlanTest, HandsRecipesOutInOrderAndCanTakeOneBack)
{
    World world(definition, BURST_MODE);
    auto plan = WorldLevelInfo::getWorldLevelInfoForWorld(world, 1, 0);
    // Taking a recipe back moves the plan one step back, so the next call returns the same recipe
    // again. Each pass therefore moves on by one in the end.
    for (const auto& recipe : plan.gridCreationInfo) {
        EXPECT_FALSE(plan.isLevelUp());
        EXPECT_EQ(plan.getNextGridCreationInfo(), recipe);
        EXPECT_EQ(plan.retrieveLastGridCreationInfoAgain(), recipe);
        EXPECT_EQ(plan.getNextGridCreationInfo(), recipe);
    }
    EXPECT_TRUE(plan.isLevelUp());
    EXPECT_EQ(plan.getNextGridCreationInfo(), nullptr);
    // An empty plan has no last recipe and answers with null.
    EXPECT_EQ(WorldLevelInfo().retrieveLastGridCreationInfoAgain(), nullptr);
}

TEST_F(LevelPlanTest, TimeFollowsTheStorysScheduleOrShrinksFromTheRulesOwn)
{
    const RuleUpTo rule(4, 1, 1);
    const auto times = [&](GAME_MODE mode, float side, const std::vector<int>& gridNumbers) {
        const World world(definition, mode);
        std::vector<int> seconds;
        for (const int number : gridNumbers)
            seconds.push_back(world.gameTime().getTimeForCurrentGrid(rule, number, {side, side}));
        return seconds;
    };
    Settings::setCurrentDifficultyLevel(DifficultyLevel::DEFAULT);
    // The time falls from 15 seconds at grid 1 to 6 at grid 250 and then stays there; grid 900
    // still gets 6.
    EXPECT_THAT(times(INFINITY_MODE, 3, {1, 125, 250, 900}), ElementsAre(15, 11, 6, 6));
    Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
    EXPECT_THAT(times(INFINITY_MODE, 2, {1, 249, 250}), ElementsAre(5, 5, 4));
    // Grid numbers on both sides of a step pin it down: 55 still has 10 seconds and 56 has 9. The
    // time is not always falling, since grid 100 has 4 seconds and 101 has 8 again.
    EXPECT_THAT(times(STORY_MODE, 3, {5, 6, 55, 56, 94, 95, 99, 100, 101}), ElementsAre(15, 14, 10, 9, 8, 7, 6, 4, 8));

    // The override replaces the time in both kinds of mode, so it is added after the normal times
    // have been checked.
    sceneRoot().add<TestOpCombo>().timePerGrid = 77;
    EXPECT_THAT(times(STORY_MODE, 3, {100}), ElementsAre(77));
    EXPECT_THAT(times(INFINITY_MODE, 3, {100}), ElementsAre(77));
}

TEST_F(LevelPlanTest, OverridesChangeTheLengthOfALevel)
{
    const WorldNumGridsInOneLevelDecider decider;
    auto& overrides = sceneRoot().add<TestOpCombo>();
    overrides.startingGridNumber = 12;
    // With five grids to a level, grids 11 to 15 belong together. Starting at grid 12 leaves 12,
    // 13, 14 and 15, hence four, and the following level is full again.
    EXPECT_EQ(decider.getNumGridsInLevel(2), 4);
    EXPECT_EQ(decider.getNumGridsInLevel(3), 5);
    // The starting grid is still set here, yet the fixed length of 2 decides the result.
    overrides.numGridsInOneLevel = 2;
    EXPECT_EQ(decider.getNumGridsInLevel(2), 2);
}

} // namespace
} // namespace bristlow
