/*
 * Tests the base class of the older rules through a small arithmetic rule whose grid and operators
 * are fixed, so that results can be worked out by hand. A test first sets the targets from a grid,
 * choosing an operator and a row or column, and then asks whether a swipe along some line wins.
 * The base class does the matching, timing and counting, while the subclass supplies operators, a
 * time table and a save key.
 */
#include "legacy/rules/operator_combination_old.h"
#include "legacy/tutorial/page_layout.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_results.h"
#include "support/fixtures.h"

namespace bristlow::legacy {
namespace {

using enum SwipeDirection;
using testing::ElementsAre;

// The least a concrete rule needs. Swiping from the left adds, from the right subtracts and from
// the top multiplies; no operator is set here for a swipe upwards.
class Arithmetic : public OperatorCombination_Old {
public:
    Arithmetic()
    {
        leftOperator = chainOf(PlusOperator{});
        rightOperator = chainOf(MinusOperator{});
        topOperator = chainOf(MultiplicationOperator{});
    }

    GridNumberMatrix generateNumbers(int side, int, const NumberGeneratorPtr&, const GridStyleInfo&) override
    {
        // Ignores the generator and the styles, so a given side leads to the same request for
        // numbers each time.
        return exampleNumbers(side);
    }
    void setMatchCondition(const GridNumberMatrix& grid) override
    {
        setUpMatchConditionListVar(grid, chooseOperator());
    }
    Node& instantiateRuleDisplayGameObject() override { return backstage().addChild("Rule"); }
    void setUpRuleDisplayPrefabBasedOnCurrentSelectedMatchConditions() override {}
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override { return {}; }
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return GeneratorInterface::NUMBER; }
    int getTimeForCurrentMatchCase(int level, DifficultyLevel difficulty, Vec2 size) override
    {
        // Hands the base class this rule's own time table; the expected seconds in the timing test
        // depend on it.
        return OperatorCombination_Old::getTimeForCurrentMatchCase(level, difficulty, size, {{{5, 8}, {10, 20}}});
    }
    float getAdditionalTimeOnRuleAppearingFirstTime() const override { return 0; }
    std::string_view getOperatorCombinationUsedOnceSaveKey() const override { return "OLD_RULE"; }
    std::string_view getOperatorCombinationDisplayName() const override { return "Old"; }
};

class OlderRuleTest : public GameTest {
protected:
    /// 2 1 5 / 3 1 3 / 4 2 1
    GridNumberMatrix grid = exampleNumbers(3);
    Arithmetic rule;
};

TEST_F(OlderRuleTest, OnlyALineThatGivesTheTargetWins)
{
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, 0, {}, LEFT_TO_RIGHT)) << "no targets yet";
    // Takes row 1 as the target: 3 + 1 + 3 = 7. Row 2 wins as well with 4 + 2 + 1, while row 0
    // makes 8 and loses.
    rule.setUpMatchConditionListVar(grid, rule.leftOperator, 1);

    EXPECT_TRUE(rule.isMatchConditionAchieved(grid, 1, {}, LEFT_TO_RIGHT));
    EXPECT_TRUE(rule.isMatchConditionAchieved(grid, 2, {}, LEFT_TO_RIGHT)) << "it also makes 7";
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, 0, {}, LEFT_TO_RIGHT));
    // The direction picks the operator, so the same row read from the right subtracts, 3 - 1 - 3 =
    // -1, and misses the 7. The calls after it show that a column with a sideways swipe, or no
    // line at all, is refused without an error.
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, 1, {}, RIGHT_TO_LEFT));
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, {}, 1, LEFT_TO_RIGHT));
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, {}, 1, DOWN_TO_UP));
    EXPECT_FALSE(rule.isMatchConditionAchieved(grid, {}, {}, UP_TO_DOWN));
}

TEST_F(OlderRuleTest, EachColourHasItsOwnResultInSwipeOrder)
{
    // With the centre red, row 1 splits by colour: the two 3s give 3 - 3 = 0 and the red 1 stands
    // alone. The 3 is met first, so the results are 0 and then 1.
    grid.at(1, 1).gridStyle = GridStyles::getGridStyleForId(GridStyleId::RED);
    rule.numGridStylesToUseForResultMatching = 2;
    rule.setUpMatchConditionListVar(grid, rule.rightOperator, 1);
    EXPECT_THAT(retrieveIntegerNumbersFromGridNumbers(rule.resultGridNumbers()), ElementsAre(0, 1));
    EXPECT_TRUE(rule.needsMin1BlockCriteria());

    rule.numGridStylesToUseForResultMatching = 1;
    // Back to one colour, column 1 is multiplied from the top: 1 * 1 * 2 = 2.
    rule.setUpMatchConditionListVar(grid, rule.topOperator, {}, 1);
    EXPECT_THAT(retrieveIntegerNumbersFromGridNumbers(rule.resultGridNumbers()), ElementsAre(2));
    EXPECT_FALSE(rule.needsMin1BlockCriteria());
}

TEST_F(OlderRuleTest, AColumnRuleNeitherPlantsNorAcceptsRows)
{
    ColumnOnly<Arithmetic> columns;
    // Repeated because setMatchCondition leaves the operator to chooseOperator. The top chain is
    // the one vertical operator this rule sets, so the planted column must win with a downward
    // swipe.
    for (int i = 0; i < 20; ++i) {
        columns.setMatchCondition(grid);
        EXPECT_TRUE(columns.isMatchConditionAchieved(grid, {}, columns.getCorrectRowOrColumnValue().correctColNum(),
                                                     UP_TO_DOWN));
    }
    // Planting a row by hand gives a target that row 0 does meet, yet the column rule still
    // refuses it.
    columns.setUpMatchConditionListVar(grid, columns.leftOperator, 0);
    EXPECT_FALSE(columns.isMatchConditionAchieved(grid, 0, {}, LEFT_TO_RIGHT));
}

TEST_F(OlderRuleTest, TimeIsGenerousThreeTimesAndThenFallsWithTheLevel)
{
    std::vector<int> seconds;
    // All calls go to one rule object, and their order matters: the first three get the generous
    // times, whatever follows is timed by level. Level 3 then gives 25 seconds and level 8 gives
    // 15.
    for (const int level : {8, 8, 8, 3, 8})
        seconds.push_back(rule.getTimeForCurrentMatchCase(level, DifficultyLevel::DEFAULT, {3, 3}));
    EXPECT_THAT(seconds, ElementsAre(150, 100, 50, 25, 15));

    // An operator less means less to work out: at level 8 the time drops from 15 seconds with
    // three operators to 10 with two.
    rule.topOperator = nullptr;
    EXPECT_EQ(rule.getTimeForCurrentMatchCase(8, DifficultyLevel::DEFAULT, {3, 3}), 10);
}

TEST_F(OlderRuleTest, ItsCountsAreThoseOfTodaysRules)
{
    for (const bool solved : {true, true, false})
        rule.markOperatorResult(solved);
    step();
    restart();
    // Read back after the restart under the key the rule itself returns, through the shared
    // counting function. Two successes and one failure make a total usage of three.
    EXPECT_EQ(getOperatorResultSuccessCount("OLD_RULE"), 2);
    EXPECT_EQ(rule.getOperatorResultTotalUsageCount(), 3);
}

} // namespace
} // namespace bristlow::legacy
