/*
 * Judges swipes on small written-out grids and checks both the verdict and the reason left in
 * errorInfo. A FixedRule reads its targets from its own line during build(), so changes to chains
 * or to the number of colours are followed by another build(), while traits also act without one.
 * Later tests cover the Swipe constructor, the saved result counts and the time given for a grid.
 * Counts and difficulty settings are shared state that lives outside the rule.
 */
#include "foundation/settings/settings.h"
#include "rules/core/fixed_rule.h"
#include "rules/core/rule_results.h"
#include "rules/core/use_count_timing.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using enum SwipeDirection;
using testing::ElementsAre;

const Swipe TOP_ROW{LEFT_TO_RIGHT, 0};

// Lists the names in the order of possibleSwipes(): the rows first, each from the left and from
// the right, then the columns, as in L0, R0, L1, R1, D0.
std::vector<std::string> acceptedBy(OperatorCombination& rule)
{
    std::vector<std::string> names;
    for (const Swipe& swipe : possibleSwipes(rule.grid()))
        if (rule.isMatchConditionAchieved(swipe))
            names.push_back(swipe.name());
    return names;
}

// The verdict is dropped, because the reason is a side effect of judging. NONE therefore doesn't
// tell whether the swipe was accepted.
ERROR_INFO_TYPE reasonFor(OperatorCombination& rule, const Swipe& swipe)
{
    rule.isMatchConditionAchieved(swipe);
    return rule.errorInfo.type();
}

using JudgingTest = GameTest;

TEST_F(JudgingTest, EachWayHasItsOwnChainAndAnyLineThatGivesTheTargetsWins)
{
    // The target is 1 + 2 + 3 = 6. Row 1 from the right gives 8 - 1 - 1 = 6 and column 0 gives 1 x
    // 1 x 6 = 6.
    FixedRule rule(gridOf({{1, 2, 3}, {1, 1, 8}, {6, 5, 4}}), TOP_ROW);
    rule.rightOperator = chainOf(MinusOperator{});
    rule.topOperator = chainOf(MultiplicationOperator{});
    rule.build();
    EXPECT_THAT(acceptedBy(rule), ElementsAre("L0", "R1", "D0"));
}

TEST_F(JudgingTest, KeepsTheTargetsOfTheFirstColoursMetAndIgnoresTheOthers)
{
    // Read from the right, red is met first and gives 3 + 2 = 5. With a limit of one colour the
    // blue 0 at the far end is dropped, and just the red sums matter.
    FixedRule rule(gridOf({{0, red(2), red(3)}, {red(5), 9, 9}, {5, 0, 0}}), {RIGHT_TO_LEFT, 0}, 1);
    rule.build();
    ASSERT_EQ(rule.targets().size(), 1u);
    EXPECT_EQ(rule.targets()[0].gridStyle.styleId, GridStyleId::RED);
    EXPECT_FALSE(rule.needsMin1BlockCriteria()) << "the blue 0 is not a target";
    EXPECT_THAT(acceptedBy(rule), ElementsAre("L0", "R0", "L1", "R1", "D0"));

    // With no targets left nothing is accepted, rather than everything.
    rule.numGridStylesToUseForResultMatching = 0;
    rule.build();
    EXPECT_THAT(acceptedBy(rule), testing::IsEmpty());
}

TEST_F(JudgingTest, AZeroTargetNeedsABlockOfItsColour)
{
    // The targets are a red 0 and a blue 4. Row 1 adds up to a blue 4, and its missing red would
    // also sum to 0, so the sum alone can't tell that the red block is absent.
    FixedRule rule(gridOf({{red(0), 4}, {1, 3}}), TOP_ROW);
    rule.build();
    EXPECT_FALSE(rule.isMatchConditionAchieved({LEFT_TO_RIGHT, 1}));
    EXPECT_EQ(rule.errorInfo.type(), ERROR_INFO_TYPE::MIN_1_BLOCK_CRITERIA_MISMATCH);
    EXPECT_EQ(reasonFor(rule, {UP_TO_DOWN, 0}), ERROR_INFO_TYPE::NONE);
    rule.ownTraits.min1Block = Min1Block::NEVER;
    EXPECT_EQ(reasonFor(rule, {LEFT_TO_RIGHT, 1}), ERROR_INFO_TYPE::NONE);
}

TEST_F(JudgingTest, AForbiddenWayIsReportedBeforeAnyOtherReason)
{
    RowOnly<FixedRule> rows(gridOf({{1, 1}, {1, 1}}), TOP_ROW);
    ColumnOnly<FixedRule> columns(gridOf({{1, 1}, {1, 1}}), {UP_TO_DOWN, 0});
    // Equal blocks break this trait, yet the rows are still accepted below: it supplies a reason
    // and does not change the verdict.
    rows.ownTraits.uniqueBlocks = true;
    rows.build();
    columns.build();
    EXPECT_THAT(acceptedBy(rows), ElementsAre("L0", "R0", "L1", "R1"));
    EXPECT_THAT(acceptedBy(columns), ElementsAre("D0", "D1"));
    // The column holds two equal blocks as well, so both reasons apply and the forbidden way comes
    // first.
    EXPECT_EQ(reasonFor(rows, {UP_TO_DOWN, 1}), ERROR_INFO_TYPE::COLUMNS_SWIPED_IN_PLACE_OF_ROW);
    EXPECT_EQ(reasonFor(rows, TOP_ROW), ERROR_INFO_TYPE::ALL_BLOCKS_UNIQUE_CRITERIA_REQD);
    EXPECT_EQ(reasonFor(columns, TOP_ROW), ERROR_INFO_TYPE::ROW_SWIPED_IN_PLACE_OF_COLUMN);
}

TEST_F(JudgingTest, SwappedOperatorsAreBlamedOnlyForARowFromTheOtherSide)
{
    FixedRule rule(gridOf({{5, 2}, {1, 9}}), TOP_ROW);
    rule.build();
    EXPECT_EQ(reasonFor(rule, {RIGHT_TO_LEFT, 1}), ERROR_INFO_TYPE::NONE);
    // The target becomes 5 - 2 = 3. Row 1 from the right gives 9 + 1 = 10, and 9 - 1 = 8 with the
    // other chain. Neither is 3, so the blame rests on the chains being different and on the side,
    // not on a result that would have fitted.
    rule.leftOperator = chainOf(MinusOperator{});
    rule.build();
    EXPECT_EQ(reasonFor(rule, {RIGHT_TO_LEFT, 1}), ERROR_INFO_TYPE::OPERATOR_SWAPPED);
    EXPECT_EQ(reasonFor(rule, {LEFT_TO_RIGHT, 1}), ERROR_INFO_TYPE::NONE);
    EXPECT_EQ(reasonFor(rule, {UP_TO_DOWN, 0}), ERROR_INFO_TYPE::NONE);
}

TEST_F(JudgingTest, ARejectedSwipeLeavesTheReportAsItWas)
{
    FixedRule rule(gridOf({{1, 1}, {1, 1}}), TOP_ROW);
    // A swipe that was really judged would leave the reason for equal blocks, so NONE later on
    // proves that nothing was judged.
    rule.ownTraits.uniqueBlocks = true;
    rule.rightOperator = nullptr;
    rule.build();
    const auto expectAllRejected = [&] {
        // Its type makes the first tuple one of optional numbers, to which the plain numbers of
        // the others convert.
        const std::optional<int> none;
        for (const auto& [row, column, direction] : {std::tuple{none, none, LEFT_TO_RIGHT},
                                                     {2, none, LEFT_TO_RIGHT},
                                                     {-1, none, LEFT_TO_RIGHT},
                                                     {none, 2, UP_TO_DOWN},
                                                     {none, 0, DOWN_TO_UP},
                                                     {0, none, UP_TO_DOWN},
                                                     {none, 0, LEFT_TO_RIGHT},
                                                     {0, none, RIGHT_TO_LEFT}})
            EXPECT_FALSE(rule.isMatchConditionAchieved(rule.grid(), row, column, direction));
    };
    expectAllRejected();
    EXPECT_EQ(rule.errorInfo.type(), ERROR_INFO_TYPE::NONE);
    EXPECT_TRUE(rule.isMatchConditionAchieved(rule.grid(), std::nullopt, 1, UP_TO_DOWN));
    expectAllRejected();
    EXPECT_EQ(rule.errorInfo.swipedColumn, 1);
}

TEST_F(JudgingTest, TheWholeGridIsTheOneTheRuleBuiltWhateverGridTheLineIsCutFrom)
{
    FixedRule rule(gridOf({{1, 9}, {5, 5}}), TOP_ROW);
    rule.useChain(MinMaxWholeGridOperator{});
    rule.build();
    // The built grid runs from 1 to 9, so this line holds both extremes although the grid passed
    // in has a smaller 0.
    EXPECT_TRUE(rule.isMatchConditionAchieved(gridOf({{1, 9}, {0, 5}}), 0, std::nullopt, LEFT_TO_RIGHT));
    EXPECT_FALSE(rule.isMatchConditionAchieved(gridOf({{1, 8}, {0, 5}}), 0, std::nullopt, LEFT_TO_RIGHT));
    EXPECT_EQ(numberOf(rule.errorInfo.swipedResultNumbers.at(1)), 8) << "the report holds the swiped line";
}

TEST(SwipeTest, RefusesALineThatContradictsItself)
{
    EXPECT_THROW(Swipe(0, 0, LEFT_TO_RIGHT), std::logic_error);
    EXPECT_THROW(Swipe(0, std::nullopt, UP_TO_DOWN), std::logic_error);
    EXPECT_THROW(Swipe(-1, 0, RIGHT_TO_LEFT), std::logic_error);
    // A negative row stands for no row.
    EXPECT_EQ(Swipe(-1, 2, UP_TO_DOWN), Swipe(UP_TO_DOWN, 2));
}

TEST_F(JudgingTest, CountsAreSharedByVariantsAndSurviveARestart)
{
    const WorldDiscoveryOperatorCombinationWrapper scheduled{"FIXED_ID", 1, 1};
    EXPECT_FALSE(scheduled.isOperatorCombinationDiscovered());
    // Both kinds of rule count under the one id, hence 2 successes below. The counts are read
    // after the restart, so they can't come from the memory of the first run.
    FixedRule(gridOf({{1}}), TOP_ROW).markOperatorResult(true);
    RowOnly<FixedRule>(gridOf({{1}}), TOP_ROW).markOperatorResult(true);
    FixedRule(gridOf({{1}}), TOP_ROW).markOperatorResult(false);
    step();
    restart();
    EXPECT_EQ(getOperatorResultCount("FIXED_ID_SUCCESS_COUNT_SAVE_KEY_SUFFIX"), 2);
    EXPECT_EQ(getOperatorResultCount("FIXED_ID_FAILURE_COUNT_SAVE_KEY_SUFFIX"), 1);
    EXPECT_TRUE(scheduled.isOperatorCombinationDiscovered());
}

using RuleTimingTest = GameTest;

TEST_F(RuleTimingTest, ReadingTimeFallsWithPracticeAndStopsAtZero)
{
    EXPECT_FLOAT_EQ(readingTimeFor(60, 10, 0), 3);
    EXPECT_FLOAT_EQ(readingTimeFor(60, 10, 24), 1);
    EXPECT_FLOAT_EQ(readingTimeFor(60, 10, 48), 0);
    EXPECT_FLOAT_EQ(readingTimeFor(200, 10, 0), 4);
    EXPECT_FLOAT_EQ(readingTimeFor(20, 4, 100), 0.5f);
}

TEST_F(RuleTimingTest, AGridsTimeFollowsItsAreaAndTheDifficultyLevel)
{
    const FixedRule rule(gridOf({{1}}), TOP_ROW);
    // 4 blocks give 10 and 6 blocks give 15, which is 2.5 a block at the default difficulty.
    EXPECT_EQ(rule.getTimeForCurrentGrid({2, 2}), 10);
    EXPECT_EQ(rule.getTimeForCurrentGrid({2, 3}), 15);
    Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
    EXPECT_EQ(rule.getTimeForCurrentGrid({4, 4}), 10);
    EXPECT_EQ(rule.getTimeForCurrentGrid({5, 5}), 12);
}

TEST_F(RuleTimingTest, TimingByUseIsGenerousThreeTimesAndThenGoesByLevel)
{
    FixedRule rule(gridOf({{1}}), TOP_ROW);
    rule.useChain(AllDigitsCountOperator{});
    const auto timeOn = [&](int level) {
        return UseCountTiming::getTimeForCurrentMatchCase(rule, level, DifficultyLevel::DEFAULT, {3, 3},
                                                          {{{1, 2}, {10, 20}, {30, 40}, {50, 60}}});
    };
    // Equal calls give different times, since each call counts as a use. The order holds because
    // braced initialisers are evaluated from left to right.
    EXPECT_THAT((std::vector{timeOn(3), timeOn(3), timeOn(3), timeOn(3), timeOn(8)}),
                ElementsAre(150, 100, 50, 25, 15));
    rule.topOperator = nullptr;
    EXPECT_EQ(timeOn(8), 10);
}

} // namespace
} // namespace bristlow
