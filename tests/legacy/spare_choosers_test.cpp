/*
 * Tests choosers that stand beside the main planner: a backup that builds rules by id or from a
 * schedule, and several deciders of grid size. The backup is given a rule id, a level and a kind
 * and returns a rule, or null when it has none to give. Its schedule is supplied by a small
 * subclass, since without one it chooses nothing. Seeds are replayed to count how many random
 * numbers a build consumes, and the size deciders are checked at the levels where their answer
 * changes.
 */
#include "engine/core/random.h"
#include "generation/worlds/world_ids.h"
#include "legacy/generation/backup_chooser.h"
#include "legacy/generation/grid_creation_combinations_decider.h"
#include "legacy/generation/grid_size_decider.h"
#include "legacy/generation/grid_styles_decider.h"
#include "legacy/generation/spare_grid_size_deciders.h"
#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/digit_count_rules.h"
#include "rules/core/numbers/even_odd_count_rules.h"
#include "rules/core/numbers/result_property_rules.h"
#include "rules/core/numbers/result_rule.h"
#include "rules/core/numbers/sign_count_rules.h"
#include "support/fixtures.h"

namespace bristlow::legacy {
namespace {

using Backup = Numbers_I_WorldGridCreationCombinationsDecider_Backup;
using BackupChooserTest = GameTest;

constexpr std::string_view EVEN = EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID;
constexpr std::string_view ODD = ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID;

// Supplies two rules that differ in their numbers. ODD is already introduced on level 2, but level
// 4 is still below the 5 in its entry, and there the chooser keeps to EVEN.
struct ScheduledBackup : Backup {
    using Backup::Backup;
    RuleSchedule getPossibleOperatorCombinationWrappers() const override { return {{EVEN, 1, 1}, {ODD, 2, 5}}; }

    std::string_view idOnLevel(int level)
    {
        // The result is dereferenced unchecked, so the level asked for must have a rule to give.
        return getOperatorCombination({.currentLevelNum = level}, {})->traits().id;
    }
};

TEST_F(BackupChooserTest, BuildsEveryRuleButTheArithmeticOnesInAllThreeKinds)
{
    const Backup chooser(BASIC_WORLD_ID);
    const auto styles = std::make_shared<GridStyleInfo>(GridStylesDecider::getGridStyleInfo(1));
    const auto numbers = GridCreationCombinationsDecider::getNumberGeneratorForResultMatching(1);
    std::set<std::string_view> expected;
    std::set<std::string_view> built;
    for (const CatalogueEntry& entry : ruleCatalogue()) {
        // Entries with a fixed size are not expected from this chooser. Comparing the two sets at
        // the end catches a rule that is missing as well as one that should not have been built.
        if (!entry.fixedSize)
            expected.insert(entry.id);
        for (const RuleKind kind : {RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY, RuleKind::ROW_OR_COLUMN}) {
            const RulePtr rule = chooser.instantiateOperatorCombinationUsingId({entry.id}, 12, {kind, 2, 2});
            // Null means that the chooser does not build this rule. The id then stays out of the
            // built set, and the comparison below decides whether that is right.
            if (!rule)
                continue;
            SCOPED_TRACE(entry.id);
            built.insert(entry.id);
            EXPECT_EQ(rule->traits().id, entry.id);
            EXPECT_EQ(rule->getOperatorCombinationType(), kind);
            // Each rule works on its own copy of the generator, so a change to its range cannot
            // carry over to the next rule.
            rule->generateGridBlockInfoObjects(3, 3, numbers->createShallowCopy(), styles);
            EXPECT_TRUE(rule->accepts(rule->answer()));
        }
    }
    for (const std::string_view arithmetic :
         {RESULT_MATCH_OPERATOR_COMBINATION_ID, ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID,
          FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID, FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID,
          LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID})
        EXPECT_EQ(expected.erase(arithmetic), 1) << arithmetic;
    EXPECT_EQ(built, expected);
    EXPECT_EQ(chooser.instantiateOperatorCombinationUsingId({"NO_SUCH_RULE"}, 1, {}), nullptr);
}

TEST_F(BackupChooserTest, ComparesWithWiderNumbersOnLaterLevels)
{
    const Backup chooser(BASIC_WORLD_ID);
    for (const auto& [level, lowest, highest] : {std::tuple{4, 2, 4}, {5, 3, 7}, {11, -7, 7}}) {
        // The set is sorted, so its first and last entries are the extremes drawn. The widest
        // range, -7 to 7, has 15 values; if they are equally likely, 200 draws miss a given end
        // about once in a million runs.
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            const RulePtr rule = chooser.instantiateOperatorCombinationUsingId(
                {GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID}, level, {});
            drawn.insert(dynamic_cast<GreaterThanNumberCountMatchOperatorCombination&>(*rule).numberToCompare);
        }
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(lowest, highest));
    }
}

TEST_F(BackupChooserTest, DrawsANumberForEachWiderRangeAndNoneForTheRulesBeforeTheComparisons)
{
    const Backup chooser(BASIC_WORLD_ID);
    // Counts draws without access to the generator's state. It notes the value that follows the
    // build, reseeds, and discards values until that one returns: after a build with two draws it
    // is the third value, so two are discarded. This needs a draw to advance the generator equally
    // whatever its range. The limit of 10 ends the search if the value never returns.
    const auto drawsFor = [&chooser](std::string_view id, int level) {
        constexpr std::uint64_t SEED = 9;
        Random::seed(SEED);
        (void)chooser.instantiateOperatorCombinationUsingId({std::string(id)}, level, {});
        const int next = Random::range(0, 1 << 30);
        Random::seed(SEED);
        int draws = 0;
        while (Random::range(0, 1 << 30) != next && draws < 10)
            ++draws;
        return draws;
    };
    // Level 11 costs a comparison rule three draws but this rule none. The levels below are those
    // where the range widens, and each widening adds a draw to the earlier ones instead of
    // replacing them.
    EXPECT_EQ(drawsFor(NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, 11), 0);
    for (const auto& [level, draws] : {std::pair{4, 1}, {5, 2}, {11, 3}})
        EXPECT_EQ(drawsFor(TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID, level), draws) << level;
}

TEST_F(BackupChooserTest, GivesNoRuleWithoutASchedule)
{
    Backup chooser(BASIC_WORLD_ID);
    // The plain backup has an empty choice, and both ways of asking answer with null rather than
    // throwing.
    EXPECT_EQ(chooser.getOperatorCombination({}, {}), nullptr);
    EXPECT_EQ(chooser.getGridCreationInfo(GridRequest{}), nullptr);
}

TEST_F(BackupChooserTest, IntroducesWhatIsDueOnceALevelAndThenDrawsWhatIsKnown)
{
    ScheduledBackup chooser(BASIC_WORLD_ID);
    // The test saves no result between these calls. Having offered EVEN on this level is enough
    // for the chooser to move on to ODD, so both calls must go to the same object.
    EXPECT_EQ(chooser.idOnLevel(2), EVEN);
    EXPECT_EQ(chooser.idOnLevel(2), ODD);

    // One saved success makes each rule known, so nothing is left to introduce and the next calls
    // draw from known rules.
    for (const std::string_view id : {EVEN, ODD})
        saveOperatorResultCount(getOperatorResultSuccessKey(id), 1);
    for (int grid = 0; grid < 20; ++grid)
        EXPECT_EQ(chooser.idOnLevel(4), EVEN);
}

TEST(SpareGridSizeDeciders, GrowAtTheirOwnPace)
{
    const BasicWorldGridSizeDecider_Unused basic;
    // The second argument matters to this decider: with 0 it offers the range from 3 to 5 even on
    // level 1, with 10 the side follows the level.
    EXPECT_EQ(basic.decideGridSize(1, 0), squareGrids(3, 5));
    for (const auto& [level, side] : {std::pair{3, 2}, {4, 3}, {7, 3}, {8, 4}})
        EXPECT_EQ(basic.decideGridSize(level, 10), squareGrids(side)) << level;

    const InfiniteMode_BasicWorldGridSizeDecider_Unused infinite;
    // Here a second argument of 0 does not switch off the growth by level. The side grows up to
    // level 6, and past level 10 a range takes over.
    for (const auto& [level, side] : {std::pair{-1, 2}, {2, 3}, {5, 4}, {6, 5}, {10, 5}})
        EXPECT_EQ(infinite.decideGridSize(level, 0), squareGrids(side)) << level;
    EXPECT_EQ(infinite.decideGridSize(11, 0), squareGrids(3, 5));
    EXPECT_EQ(BurstMode_BasicWorldGridSizeDecider_Unused().decideGridSize(11, 0), squareGrids(4, 5));
}

} // namespace
} // namespace bristlow::legacy
