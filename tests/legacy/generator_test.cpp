/*
 * Exercises the older grid planner together with the deciders for grid size and colours that feed
 * it. The fixture starts a new planner game and puts a DiscoveredOperators component into the
 * scene. A test then plans whole levels or asks for one change-up rule at a time. What the planner
 * offers depends on the saved result counts, so tests save or mark results before the planning
 * call that relies on them. Where randomness matters, a test either repeats the draw until chance
 * hardly counts or replays a seed.
 */
#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "legacy/generation/discovered_operators.h"
#include "legacy/generation/grid_creation_combinations_decider.h"
#include "legacy/generation/grid_size_decider.h"
#include "legacy/generation/grid_styles_decider.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/odd_even_pattern_rule.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow::legacy {
namespace {

namespace Planner = GridCreationCombinationsDecider;
using testing::ElementsAre;

class OlderGeneratorTest : public GameTest {
protected:
    // The planner is reached through namespace functions rather than an object, so it is told of a
    // new game here instead of being rebuilt for each test.
    OlderGeneratorTest() { Planner::newGameStarted(); }

    static auto plan(int level, int count)
    {
        return Planner::getGridCreationInfo(level, count, GridSizeDecider::decideGridSize(level),
                                            GridStylesDecider::getGridStylesAvailable(level));
    }

    static std::vector<std::string_view> changeUpsIn(int level, int count)
    {
        // The views are kept after the planned grids are destroyed, so this relies on rule ids
        // whose text outlives the rule object.
        std::vector<std::string_view> ids;
        for (const auto& grid : plan(level, count))
            if (const auto id = grid->operatorCombination->traits().id; id != RESULT_MATCH_OPERATOR_COMBINATION_ID)
                ids.push_back(id);
        return ids;
    }

    DiscoveredOperators& discoveries = sceneRoot().add<DiscoveredOperators>();
};

TEST_F(OlderGeneratorTest, EveryPlannedGridCanBeWonAndEveryRuleComesInEveryKind)
{
    // Pairs a rule id with the kind it was played in, so repeats collapse. The final size of 46 is
    // 15 rules times three kinds, plus one further pair.
    std::set<std::pair<std::string_view, RuleKind>> played;
    // Asks for 6 * 40 * 9 = 2160 grids, which gives rarer pairs of rule and kind room to turn up.
    // The planner restarts with each game, while the results marked below go on accumulating.
    for (int game = 0; game < 6; ++game) {
        Planner::newGameStarted();
        for (int level = 1; level <= 40; ++level) {
            for (const auto& grid : plan(level, 9)) {
                OperatorCombination& rule = *grid->operatorCombination;
                SCOPED_TRACE(testing::Message() << rule.traits().id << " on level " << level);
                EXPECT_EQ(grid->getGridBlockInfoObjects().rows(), grid->gridSize.x);
                // A rule must accept the answer it names itself. ASSERT ends the test at the first
                // failure, and the trace above tells which rule and level it was.
                ASSERT_TRUE(rule.isMatchConditionAchieved(rule.answer()));
                rule.markOperatorResult(true);
                played.emplace(rule.traits().id, rule.getOperatorCombinationType());
            }
        }
    }
    EXPECT_EQ(discoveries.getDiscoveredOperatorCombinationsCount(), 15);
    EXPECT_EQ(played.size(), 15 * 3 + 1);
}

TEST_F(OlderGeneratorTest, ALevelIntroducesOneRuleAndAThirdOfItUsesKnownOnes)
{
    EXPECT_THAT(changeUpsIn(1, 9), ElementsAre(ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID));

    // One saved failure is enough to make the rule known; it need not have been solved. With
    // nothing new left on level 1, the number of change-ups is the grid count divided by three and
    // rounded down: 5 gives 1, 6 gives 2, 11 gives 3. A count of -1 gives an empty plan rather
    // than an error.
    saveOperatorResultCount(getOperatorResultFailureKey(ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID), 1);
    for (const auto& [count, changeUps] : {std::pair{-1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {11, 3}})
        EXPECT_EQ(changeUpsIn(1, count).size(), changeUps) << count;
    EXPECT_TRUE(changeUpsIn(0, 9).empty());
}

TEST_F(OlderGeneratorTest, ChangeUpsMayStandAnywhereInTheLevel)
{
    saveOperatorResultCount(getOperatorResultFailureKey(ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID), 1);
    std::set<std::size_t> places;
    // Six grids hold two change-ups, so forty rounds place eighty. If places are equally likely, a
    // given one stays empty with a chance of (2/3)^40, about one in ten million.
    for (int round = 0; round < 40; ++round) {
        const auto grids = plan(1, 6);
        for (std::size_t place = 0; place < grids.size(); ++place)
            if (grids[place]->operatorCombination->traits().id != RESULT_MATCH_OPERATOR_COMBINATION_ID)
                places.insert(place);
    }
    EXPECT_EQ(places.size(), 6);
}

TEST_F(OlderGeneratorTest, LateRulesComeOnEveryThirdLevel)
{
    std::vector<int> levelsWithNewRule;
    for (int level = 1; level <= 12; ++level) {
        const RulePtr rule = Planner::getChangeUpOperatorCombination(level, 1, 1, {});
        // Discovery has to be checked before the result is marked below; the other way round no
        // rule would ever look new. The marking in turn makes this rule known to the next level,
        // which yields the run 1 to 5 and then 8 and 11.
        if (!DiscoveredOperators::isOperatorCombinationDiscovered(*rule))
            levelsWithNewRule.push_back(level);
        rule->markOperatorResult(true);
    }
    EXPECT_THAT(levelsWithNewRule, ElementsAre(1, 2, 3, 4, 5, 8, 11));
}

TEST_F(OlderGeneratorTest, AChangeUpDrawsItsNumbersOnTheWayThroughTheListThenItsRule)
{
    // Nothing is introduced at this difficulty, and only the three kinds of "less than" are known.
    Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
    saveOperatorResultCount(getOperatorResultFailureKey(LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID), 1);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Planner::newGameStarted();
        Random::seed(seed);
        // These four draws rehearse what the planner should take from the same seed, in the same
        // order. Both numbers are drawn whichever kind wins: 2 to 4 for ROW_OR_COLUMN, -7 to 7 for
        // the other two. A weight of 57, for example, falls in the second band of 40, so the rule
        // must be COLUMN_ONLY and compare with the second number.
        const int first = Random::range(2, 5);
        const int second = Random::range(-7, 8);
        const int weight = Random::range(1, 3 * 40 + 1);
        const int after = Random::range(0, 1 << 30);

        Random::seed(seed);
        const RulePtr rule = Planner::getChangeUpOperatorCombination(12, 1, 1, {});
        // Matches if the planner took exactly three draws. One more or one fewer would shift the
        // sequence and change later results for a given seed.
        EXPECT_EQ(Random::range(0, 1 << 30), after);
        const RuleKind kind = weight <= 40   ? RuleKind::ROW_OR_COLUMN
                              : weight <= 80 ? RuleKind::COLUMN_ONLY
                                             : RuleKind::ROW_ONLY;
        ASSERT_EQ(rule->getOperatorCombinationType(), kind);
        // The cast is to a reference, so a rule of another type throws and fails the test instead
        // of giving a null pointer.
        EXPECT_EQ(dynamic_cast<const LessThanNumberCountMatchOperatorCombination&>(*rule).numberToCompare,
                  kind == RuleKind::ROW_OR_COLUMN ? first : second);
    }
}

TEST_F(OlderGeneratorTest, GridsGrowByLevelAtTheDefaultDifficultyOnly)
{
    // The levels sit on both sides of each step: 2 and 3, 8 and 9, 16 and 17. This table must run
    // before the difficulty is changed below, because the decider throws at HARD.
    for (const auto& [level, side] : {std::pair{2, 2}, {3, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}, {24, 5}})
        EXPECT_EQ(GridSizeDecider::decideGridSize(level), squareGrids(side)) << level;

    Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
    EXPECT_THROW(GridSizeDecider::decideGridSize(1), std::logic_error);
    // No rule is known in this test and none is introduced at HARD, so there is nothing to choose
    // from and the result is null.
    EXPECT_EQ(Planner::getChangeUpOperatorCombination(1, 1, 1, {}), nullptr);
}

TEST_F(OlderGeneratorTest, EachSetOfColoursHoldsTheSmallerOne)
{
    // Cycles through the arguments 0 to 11, giving each 16 or 17 tries, since the styles may
    // differ between calls. The first colour must be shared by the sets of one, two and three, and
    // for arguments 0 to 3 it must be blue.
    for (int draw = 0; draw < 200; ++draw) {
        const GridStyleInfo info = GridStylesDecider::getGridStyleInfo(draw % 12);
        const auto pair = info.twoColorStyles.at(0);
        EXPECT_EQ(pair[0], info.oneColorStyles.at(0));
        EXPECT_NE(pair[0], pair[1]);
        EXPECT_THAT(info.threeColorStyles.at(0), testing::IsSupersetOf(pair));
        EXPECT_TRUE(draw % 12 > 3 || pair[0].styleId == GridStyleId::BLUE);
    }
}

TEST_F(OlderGeneratorTest, OddAndEvenGetAWiderRangeAndASmallMultiple)
{
    EXPECT_EQ(Planner::getNumberGeneratorForResultMatching(1)->maxNumber(), 3);

    // The planner changes the generator it is handed, so the new maximum and multiple are read
    // through the pointer the test kept.
    const auto sevens = std::make_shared<MultipleNumberGenerator>(1, 9, 0, 7);
    Planner::fixNumberGeneratorForOddEvenNumberMatching(sevens, 2);
    EXPECT_EQ(sevens->maxNumber(), 40);
    EXPECT_EQ(sevens->multiple, 2);
}

} // namespace
} // namespace bristlow::legacy
