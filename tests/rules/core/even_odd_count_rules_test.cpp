/*
 * Checks the two rules that count even and odd blocks against recounts made with isEven, on grids
 * that the fixture's helpers hand to a callback. The first tests compare verdicts, the number of
 * counted blocks in a grid and the directions of the answers. The last works on a single recipe:
 * it changes the recipe's fields, forces rebuilds and swaps the shared RuleHooks::levelNum hook,
 * which has to be put back before the next measurement.
 */
#include "rules/core/rule_hooks.h"
#include "rules/rule_test.h"

namespace bristlow {
namespace {

constexpr const char* EVEN_RULE = "EvenCountMatchOperatorCombination";
constexpr const char* ODD_RULE = "OddCountMatchOperatorCombination";

bool isEven(const GridBlockInfo& block)
{
    return numberOf(block) % 2 == 0;
}

using EvenOddCountTest = RuleTest;

TEST_F(EvenOddCountTest, TheJudgeAgreesWithARecount)
{
    expectCountPerBlock(EVEN_RULE, isEven);
    expectCountPerBlock(ODD_RULE, std::not_fn(isEven));
}

TEST_F(EvenOddCountTest, AboutHalfOfTheGridIsWhatIsCounted)
{
    // Grid size against the counts seen: 9 blocks hold 4 or 5. The maps must be equal, so both
    // counts have to turn up among the grids.
    const std::map<int, std::set<long>> expected{{4, {2}}, {9, {4, 5}}, {16, {8, 9}}};
    std::map<int, std::set<long>> evens;
    std::map<int, std::set<long>> odds;
    forEachGrid(EVEN_RULE,
                [&](auto& rule) { evens[rule.grid().size()].insert(std::ranges::count_if(rule.grid(), isEven)); });
    forEachGrid(ODD_RULE, [&](auto& rule) {
        odds[rule.grid().size()].insert(std::ranges::count_if(rule.grid(), std::not_fn(isEven)));
    });
    EXPECT_EQ(evens, expected);
    EXPECT_EQ(odds, expected);
}

TEST_F(EvenOddCountTest, AnswersComeInEveryDirection)
{
    std::set<SwipeDirection> directions;
    forEachGrid(EVEN_RULE, [&](auto& rule) { directions.insert(rule.answer().correctSwipeDirection()); });
    EXPECT_EQ(directions.size(), 3u);
}

TEST_F(EvenOddCountTest, ARecipeKeepsItsGridUntilForcedAndCanDoWithoutTheLevelsGenerator)
{
    GridCreationInfo recipe = sampleGrid(*findRuleByClassName(EVEN_RULE), {3, {}});
    EXPECT_EQ(recipe.operatorCombination->numberGeneratorInUse(), recipe.numberGenerator);
    // Pointers are compared, so a new grid with equal numbers would not pass.
    const ContentPtr first = recipe.getGridBlockInfoObjects().at(0, 0).gridBlockContentInfo;
    EXPECT_EQ(recipe.getGridBlockInfoObjects().at(0, 0).gridBlockContentInfo, first);

    recipe.numberGenerator = nullptr;
    // Fractions are cut off, not rounded: 2.9 gives 2 rows and 3.2 gives 3 columns.
    recipe.gridSize = {2.9f, 3.2f};
    const GridBlockMatrix& rebuilt = recipe.getGridBlockInfoObjects(true);
    EXPECT_EQ(rebuilt.rows(), 2);
    EXPECT_EQ(rebuilt.columns(), 3);
    for (const GridBlockInfo& block : rebuilt)
        EXPECT_LE(numberOf(block), 10) << "outside a game the level is 1";

    // A game that has no level yet counts as level 1 too; from level 4 numbers go up to 100.
    const auto largestOnLevel = [&](std::optional<int> level) {
        const auto installed = std::exchange(RuleHooks::levelNum, [level] { return level; });
        int largest = 0;
        for (int round = 0; round < 20; ++round)
            for (const GridBlockInfo& block : recipe.getGridBlockInfoObjects(true))
                largest = std::max(largest, numberOf(block));
        RuleHooks::levelNum = installed;
        return largest;
    };
    EXPECT_LE(largestOnLevel(std::nullopt), 10);
    // Twenty rounds of 6 blocks give 120 numbers, enough to expect one above 25.
    EXPECT_GT(largestOnLevel(5), 25);
}

} // namespace
} // namespace bristlow
