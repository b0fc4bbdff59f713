/*
 * Runs number operators singly, in chains and on coloured lines of blocks. The table test hands
 * plain integers straight to resultOfGroup, while the later tests build blocks with gridOf and go
 * through run, which reduces the resulting blocks to their numbers. A chain feeds the results of
 * one step to the next, and each step reads the parameter at its own position.
 */
#include "grid/contents/box_contents.h"
#include "rules/core/fixed_rule.h"
#include "rules/core/operators/word_util.h"

#include <gmock/gmock.h>

namespace bristlow {
namespace {

using testing::ElementsAre;

// Parameters and grid may be left out. The extremes test passes the grid as well, because its
// answer depends on cells outside the line.
std::vector<int> run(const IOperator& chain, const Blocks& line, const Parameters& parameters = {},
                     const GridBlockMatrix& grid = {})
{
    std::vector<int> numbers;
    for (const GridBlockInfo& result : chain.getOperatorResult(line, parameters, grid))
        numbers.push_back(numberOf(result));
    return numbers;
}

TEST(OperatorsTest, EachMakesItsNumberOfAGroup)
{
    // An empty parameter becomes EMPTY_OBJECT, which differs from a parameter of 0: counting
    // matches without one in {0} gives 0, not 1.
    struct Case {
        std::shared_ptr<NumberGroupOperator> step;
        std::optional<int> parameter;
        std::vector<int> numbers;
        int expected;
    };
    constexpr int BLANK = EMPTY_BLOCK_NUMBER;
    // Some rows fix edge cases. Digits ignore the sign and come from the first number, so -472
    // gives 4 and 2. Sums and products wrap at 32 bits: 2147483647 + 2 becomes -2147483647, and
    // 65536 * 65536 becomes 0. Looking for digit 0 in {0, 1001} finds 1 + 2 = 3 matches and 2
    // other digits.
    const Case cases[]{
        {chainOf(OddEvenCheckOperator{}), {}, {-3, 5}, 1},
        {chainOf(OddEvenCheckOperator{}), {}, {0, 7}, 10},
        {chainOf(OddEvenCheckOperator{}), {}, {}, 10},
        {chainOf(PositiveNegativeCheckOperator{}), {}, {0, 4}, 20},
        {chainOf(PositiveNegativeCheckOperator{}), {}, {-1, 0}, 30},
        {chainOf(EmptyNonEmptyCheckOperator{}), {}, {BLANK, BLANK}, 0},
        {chainOf(EmptyNonEmptyCheckOperator{}), {}, {0}, 5},
        {chainOf(NumberExistsOperator{}), 4, {1, 4}, 1},
        {chainOf(NumberExistsOperator{}), {}, {0}, -1},
        {chainOf(FirstDigitOperator{}), {}, {-472, 9}, 4},
        {chainOf(LastDigitOperator{}), {}, {-472, 9}, 2},
        {chainOf(LastDigitOperator{}), {}, {}, -1},
        {chainOf(MatchCountOperator{}), 4, {4, 1, 4}, 2},
        {chainOf(MatchCountOperator{}), {}, {0}, 0},
        {chainOf(AllDigitsCountOperator{}), {}, {0, 1000}, 5},
        {chainOf(SpecificDigitCountOperator{}), 0, {0, 1001}, 3},
        {chainOf(SpecificDigitNotMatchCountOperator{}), 0, {0, 1001}, 2},
        {chainOf(MinusOperator{}), {}, {10, 3, 2}, 5},
        {chainOf(PlusOperator{}), {}, {2147483647, 2}, -2147483647},
        {chainOf(MultiplicationOperator{}), {}, {-3, 4}, -12},
        {chainOf(MultiplicationOperator{}), {}, {65536, 65536}, 0},
        {chainOf(MultipleCheckOperator{}), 3, {3, 6}, 1},
        {chainOf(MultipleCheckOperator{}), 3, {3, 7}, 5},
        {chainOf(MultipleCheckOperator{}), 3, {7}, -1},
        {chainOf(NumbersOrderOperator{true}), {}, {2, 2, 5}, 0},
        {chainOf(NumbersOrderOperator{}), {}, {2, 2, 5}, 2},
        {chainOf(NumbersOrderOperator{}), {}, {5, 3, 1}, 1},
        {chainOf(NumbersOrderOperator{true}), {}, {1, 3, 2}, 2},
        {chainOf(NumbersOrderOperator{true}), {}, {4, 4, 4}, 5},
        {chainOf(NumbersOrderOperator{}), {}, {4}, 4},
    };
    for (const Case& test : cases) {
        const ParameterPtr parameter = test.parameter ? numberParameter(*test.parameter) : EMPTY_OBJECT;
        // The index in the message is a pointer difference, so the loop has to take each case by
        // reference and not as a copy.
        EXPECT_EQ(test.step->resultOfGroup(test.numbers, *parameter), test.expected) << "case " << &test - cases;
    }
}

TEST(OperatorsTest, EachStepOfAChainReadsItsOwnParameterAndColoursStayApart)
{
    const Blocks line = gridOf({{red(71), 15, red(62), 93}}).row(0);
    const auto firstDigitAbove = chainOf(FirstDigitOperator{}, LessThanGreaterThanOperator{}, MatchCountOperator{});
    // The first digits are 7 and 6 for red, 1 and 9 for the rest. Compared with 5, both red ones
    // are greater but only the 9 of the others, hence 2 and 1. The leading EMPTY_OBJECT keeps 5
    // and GREATER_THAN lined up with the second and third steps.
    EXPECT_THAT(
        run(*firstDigitAbove, line, {EMPTY_OBJECT, numberParameter(5), numberParameter(NUMBER_STATUS::GREATER_THAN)}),
        ElementsAre(2, 1));
    // Red adds up to 71 + 62 = 133 and the others to 15 + 93 = 108, so the last digits are 3 and
    // 8.
    EXPECT_THAT(run(*chainOf(PlusOperator{}, LastDigitOperator{}), line), ElementsAre(3, 8));
    EXPECT_THROW(run(LessThanGreaterThanOperator{}, line), std::logic_error);
}

TEST(OperatorsTest, ExtremesAreThoseOfTheWholeGrid)
{
    // The smallest number is 1 and the largest 9. Row 1 holds 4 and 5, its own extremes but not
    // the grid's, and so must give NONE.
    const GridBlockMatrix grid = gridOf({{1, 9}, {4, 5}});
    const MinMaxWholeGridOperator extremes;
    EXPECT_THAT(run(extremes, grid.row(0), {}, grid), ElementsAre(codeOf(MIN_MAX_STATUS::MIN_MAX_BOTH)));
    EXPECT_THAT(run(extremes, grid.row(1), {}, grid), ElementsAre(codeOf(MIN_MAX_STATUS::NONE)));
    EXPECT_THAT(run(extremes, grid.column(0), {}, grid), ElementsAre(codeOf(MIN_MAX_STATUS::MIN_ONLY)));
    EXPECT_THAT(run(extremes, grid.column(1), {}, grid), ElementsAre(codeOf(MIN_MAX_STATUS::MAX_ONLY)));
}

TEST(OperatorsTest, WordsPassThroughAChainAndOtherContentsDropOut)
{
    using Words = TextBasedNumberLetterBoxGridBlockContentInfo;
    struct FirstWord : RewritingOperator<Words> {
        Value rewrite(const Value& words, const Parameter&) const override { return {words.front()}; }
    };
    struct Letters : MappingOperator<Words> {
        int resultOfBlock(const Value& words, const Parameter&) const override
        {
            int letters = 0;
            for (const std::string& word : OperatorUtil::getWordsFromRowsOfWords(words))
                letters += static_cast<int>(word.size());
            return letters;
        }
    };
    const CellWord cat{BoxCell("c"), BoxCell(), BoxCell("a"), BoxCell("t")};
    Blocks line = gridOf({{7, 7, 7}}).row(0);
    // Both outer blocks share one content object, while the middle one keeps its plain 7, which
    // the word operators must drop.
    line[0].gridBlockContentInfo = line[2].gridBlockContentInfo = std::make_shared<Words>(std::vector{cat, cat});
    EXPECT_THAT(run(Letters{}, line), ElementsAre(12));
    // Each word block is cut to one "cat" of 3 letters, and 3 * 3 = 9. Had the middle 7 stayed in,
    // the product would be 63.
    EXPECT_THAT(run(*chainOf(FirstWord{}, Letters{}, MultiplicationOperator{}), line), ElementsAre(9));
    // The blank cell inside "cat" leaves no gap, and a word made of blank cells alone gives no
    // word at all.
    EXPECT_THAT(OperatorUtil::getWordsFromArrayofRowsOfWords({{cat, {BoxCell()}}, {cat}}), ElementsAre("cat", "cat"));
}

} // namespace
} // namespace bristlow
