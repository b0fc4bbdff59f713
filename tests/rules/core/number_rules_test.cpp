// Each number rule's verdicts, held against what the player reads in its panel.
#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "grid/block/grid_block.h"
#include "rules/catalogue/catalogue_lines.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/numbers/result_rule.h"
#include "rules/core/recipe_draws.h"
#include "rules/rule_test.h"

#include <numeric>
#include <set>

namespace bristlow {
namespace {

std::string named(std::string_view rule)
{
    return std::string(rule) + "OperatorCombination";
}

// The sign is dropped, so -47 has the two digits 47. Zero counts as one digit.
std::string digitsOf(int number)
{
    return std::to_string(std::abs(number));
}

int itself(int number)
{
    return number;
}

int firstDigit(int number)
{
    return digitsOf(number).front() - '0';
}

int lastDigit(int number)
{
    return digitsOf(number).back() - '0';
}

// Compares the remainder with 0 and not with 1, because an odd negative number leaves -1. The code
// is the one that a panel shows for a parity, so the two can be compared directly.
int parityCode(int number)
{
    return codeOf(number % 2 == 0 ? NUMBER_TYPE::EVEN : NUMBER_TYPE::ODD);
}

// Keeps the order of the blocks, on which the tests of ordered lines and of subtraction depend.
template <class Range>
Numbers numbersIn(const Range& blocks)
{
    Numbers numbers;
    for (const GridBlockInfo& block : blocks)
        numbers.push_back(numberOf(block));
    return numbers;
}

// Goes through accepts(), which a const rule allows, and not through isMatchConditionAchieved(),
// which also fills the rule's error report.
std::vector<std::string> acceptedBy(const OperatorCombination& rule)
{
    std::vector<std::string> names;
    for (const Swipe& swipe : possibleSwipes(rule.grid()))
        if (rule.accepts(swipe))
            names.push_back(swipe.name());
    return names;
}

// Holds the check shared by the rules whose targets are shown one block per colour. A test
// supplies what the numbers of one colour must fulfil; the fixture finds those numbers on each
// possible swipe and compares the outcome with the rule's verdict.
class NumberRulesTest : public RuleTest {
protected:
    using ColorTest = std::function<bool(const Numbers& numbers, int shown, SwipeDirection way)>;

    /// A line is right when every block in the panel has its colour there, and those numbers pass the test.
    static void expectEachShownColor(std::string_view name, const ColorTest& passes)
    {
        forEachGrid(named(name), [&](OperatorCombination& rule) {
            // The expected targets are read from the blocks of the panel itself, so a panel that
            // shows something else than the rule judges by fails the test too.
            Node& panel = rule.instantiateRuleDisplayGameObject();
            for (const Swipe& swipe : possibleSwipes(rule.grid())) {
                const SwipeDirection way = swipe.correctSwipeDirection();
                const auto isMet = [&](const GridBlock* block) {
                    const GridBlockInfo& shown = block->gridNumberDetails().value();
                    const Numbers numbers = numbersIn(
                        OperatorUtil::getGridBlockInfoObjectsForStyle(swipe.blocksOf(rule.grid()), shown.gridStyle));
                    // The check for an empty colour is needed: tests of the kind "all numbers are
                    // even" pass on no numbers, and a sum of none would equal a shown 0.
                    return !numbers.empty() && passes(numbers, numberOf(shown), way);
                };
                // The way is asked first, because a line in a forbidden direction may well hold
                // fitting numbers and must still be refused.
                ASSERT_EQ(rule.isMatchConditionAchieved(swipe),
                          rule.allows(way) && std::ranges::all_of(panel.findComponents<GridBlock>(), isMet))
                    << swipe.name();
            }
            panel.destroy();
        });
    }
};

// Each case gives what one block adds to the count. For most that is 0 or 1, but a block can add
// more where digits are counted: 313 adds 2 when the digit is 3.
TEST_F(NumberRulesTest, CountsAgreeWithARecount)
{
    // `said` is the number in the sentence, if it has one.
    const std::pair<const char*, int (*)(int, int)> cases[]{
        {"EmptyBlocksCountMatch", [](int n, int) -> int { return n == EMPTY_BLOCK_NUMBER; }},
        {"NonEmptyBlocksCountMatch", [](int n, int) -> int { return n != EMPTY_BLOCK_NUMBER; }},
        {"PositiveNumberBlocksCountMatch", [](int n, int) -> int { return n > 0; }},
        {"NegativeNumberBlocksCountMatch", [](int n, int) -> int { return n < 0; }},
        {"LessThanNumberCountMatch", [](int n, int said) -> int { return n < said; }},
        {"GreaterThanNumberCountMatch", [](int n, int said) -> int { return n > said; }},
        {"SpecificDigitCountMatch", [](int n, int said) { return int(std::ranges::count(digitsOf(n), '0' + said)); }},
        {"TotalDigitsCountMatch", [](int n, int) { return int(digitsOf(n).size()); }},
        {"DigitsCountOfNumberCountMatch", [](int n, int said) -> int { return std::ssize(digitsOf(n)) == said; }},
        {"FirstDigitEvenCountMatch", [](int n, int) -> int { return firstDigit(n) % 2 == 0; }},
        {"FirstDigitOddCountMatch", [](int n, int) { return firstDigit(n) % 2; }},
        {"FirstDigitExistsCountMatch", [](int n, int said) -> int { return firstDigit(n) == said; }},
        {"FirstDigitNotExistsCountMatch", [](int n, int said) -> int { return firstDigit(n) != said; }},
        {"LastDigitExistsCountMatch", [](int n, int said) -> int { return lastDigit(n) == said; }},
        {"LastDigitNotExistsCountMatch", [](int n, int said) -> int { return lastDigit(n) != said; }},
        {"FirstDigitGreaterThanNumberCountMatch", [](int n, int said) -> int { return firstDigit(n) > said; }},
        {"FirstDigitLessThanNumberCountMatch", [](int n, int said) -> int { return firstDigit(n) < said; }},
        {"LastDigitGreaterThanNumberCountMatch", [](int n, int said) -> int { return lastDigit(n) > said; }},
        {"LastDigitLessThanNumberCountMatch", [](int n, int said) -> int { return lastDigit(n) < said; }},
    };
    for (const auto& test : cases) {
        const auto recount = [&](const auto& blocks, const OperatorCombination& rule) {
            // The wording is searched for a digit first, so numberInWording is called just for
            // sentences that hold a number. The 0 used otherwise is ignored by the cases without
            // one.
            const int said =
                wordingOf(rule).find_first_of("0123456789") == std::string::npos ? 0 : numberInWording(rule);
            // Adds up the share of each block from 0, so a line without blocks of a colour counts
            // as 0.
            return std::transform_reduce(blocks.begin(), blocks.end(), 0, std::plus{}, [&](const GridBlockInfo& block) {
                return test.second(numberOf(block), said);
            });
        };
        // The same recount serves twice: here on the blocks of one colour on a line, and below on
        // the whole grid.
        expectCountPerColor(named(test.first), recount);

        // A rule with a mirror fills half of the grid with what it counts; else it would be all or nothing.
        const bool hasMirror = !std::set<std::string_view>{"SpecificDigitCountMatch", "TotalDigitsCountMatch",
                                                           "DigitsCountOfNumberCountMatch"}
                                    .contains(test.first);
        forEachGrid(named(test.first), [&](OperatorCombination& rule) {
            if (hasMirror) {
                // 9 blocks allow 4 or 5 counted ones, and 16 allow 8 or 9.
                const int half = rule.grid().size() / 2;
                EXPECT_THAT(recount(rule.grid(), rule), testing::AnyOf(half, half + 1));
            }
        });
    }
}

TEST_F(NumberRulesTest, CountRulesFillTheirGridsWithNumbersOfTheirOwnMake)
{
    // `said` is the number in the sentence, if it has one; `side` the grid's.
    using Fits = bool (*)(int number, int said, int side);
    // With 5 in the sentence, the numbers that are compared as a whole lie between -5 and 15 and
    // leave out 5 itself. In the cases with two-digit numbers, n / 10 is the first digit and n %
    // 10 the last.
    const std::pair<const char*, Fits> cases[]{
        // Only a grid of fewer than 7 blocks has room for long numbers.
        {"SpecificDigitCountMatch", [](int n, int, int side) { return n >= 0 && n <= (side == 2 ? 10000 : 1000); }},
        {"TotalDigitsCountMatch", [](int n, int, int) { return n >= 0 && n <= 999; }},
        {"DigitsCountOfNumberCountMatch", [](int n, int, int) { return n >= 0 && n <= 999; }},
        {"FirstDigitEvenCountMatch", [](int n, int, int) { return n >= 10 && n <= 99; }},
        // The digit that is looked at is never the compared one, nor a 0.
        {"FirstDigitGreaterThanNumberCountMatch",
         [](int n, int said, int) { return n >= 10 && n <= 99 && n / 10 != said; }},
        {"LastDigitLessThanNumberCountMatch",
         [](int n, int said, int) { return n >= 10 && n <= 99 && n % 10 != said && n % 10 != 0; }},
        {"LessThanNumberCountMatch", [](int n, int said, int) { return n != said && n >= -said && n <= 3 * said; }},
        {"GreaterThanNumberCountMatch", [](int n, int said, int) { return n != said && n >= -said && n <= 3 * said; }},
    };
    // Captured by copy: not every compiler lets a lambda capture a structured binding.
    for (const auto& [name, fits] : cases)
        forEachGrid(named(name), [&, name = name, fits = fits](OperatorCombination& rule) {
            const int said =
                wordingOf(rule).find_first_of("0123456789") == std::string::npos ? 0 : numberInWording(rule);
            for (const GridBlockInfo& block : rule.grid())
                ASSERT_TRUE(fits(numberOf(block), said, rule.grid().rows())) << name << ": " << numberOf(block);
        });

    // A grid of numbers that start or end with a chosen digit shows them all in one length.
    for (const char* name : {"FirstDigitExistsCountMatch", "LastDigitNotExistsCountMatch"})
        forEachGrid(named(name), [&](OperatorCombination& rule) {
            // The first block sets the length that the others are held to. It can differ from one
            // grid to the next, so it can't be written down beforehand.
            const std::size_t length = digitsOf(numberOf(rule.grid().at(0, 0))).size();
            EXPECT_THAT(length, testing::AnyOf(2u, 3u));
            for (const GridBlockInfo& block : rule.grid())
                ASSERT_EQ(digitsOf(numberOf(block)).size(), length) << name;
        });
}

TEST_F(NumberRulesTest, ArithmeticFollowsTheWayOfTheSwipe)
{
    const std::pair<const char*, int (*)(int)> cases[]{
        {"ResultMatch", itself},
        {"Tutorial_3x3_Sample_ResultMatch", itself},
        {"OddEvenResultMatch", parityCode},
        {"FirstDigitResultMatch", firstDigit},
        {"LastDigitResultMatch", lastDigit},
        {"FirstDigitResultOddEvenMatch", [](int result) { return parityCode(firstDigit(result)); }},
    };
    // The case turns the result of the whole line into what the panel shows. 17 is compared as 17,
    // as its parity, as 1 or as 7, depending on the rule.
    for (const auto& test : cases)
        expectEachShownColor(test.first, [&](const Numbers& numbers, int shown, SwipeDirection way) {
            const int sum = std::reduce(numbers.begin(), numbers.end());
            // Starts from 1, since a product that started from 0 would stay 0.
            if (way == SwipeDirection::UP_TO_DOWN)
                return test.second(std::reduce(numbers.begin(), numbers.end(), 1, std::multiplies{})) == shown;
            // From the right the later numbers are taken away from the first: 8, 1, 1 gives 8 - 1
            // - 1 = 6, which is the same as 2 x 8 - 10. From the left it is the plain sum.
            return test.second(way == SwipeDirection::LEFT_TO_RIGHT ? sum : 2 * numbers.front() - sum) == shown;
        });
}

TEST_F(NumberRulesTest, TheResultRuleTakesOnlyArithmeticAndNeverPlantsAWayItLacks)
{
    EXPECT_THROW(ResultMatchOperatorCombination(1, 1, {.topOperator = chainOf(MatchCountOperator{})}),
                 std::invalid_argument);

    GridCreationInfo recipe = sampleGrid(*findRuleById(RESULT_MATCH_OPERATOR_COMBINATION_ID), {3, {}});
    // The two null chains take away the ways along a row. Just columns may be accepted then, and
    // the check for a non-empty list matters because Each would also pass on no names.
    recipe.operatorCombination =
        makeRule<ResultMatchOperatorCombination>(RuleKind::ROW_OR_COLUMN, 1, 1, OperatorsCombo{nullptr, nullptr});
    recipe.getGridBlockInfoObjects();
    EXPECT_THAT(acceptedBy(*recipe.operatorCombination),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StartsWith("D"))));
}

TEST_F(NumberRulesTest, MatchingRulesAskForWhatTheirPanelsShow)
{
    expectEachShownColor("OddEvenNumbersMatch", [](const Numbers& numbers, int shown, SwipeDirection) {
        return std::ranges::all_of(numbers, [&](int number) { return parityCode(number) == shown; });
    });
    // Beside a shown 3, the numbers 6 and 9 fit here, and 7 and 10 fit the opposite rule below. A
    // mixed pair such as 6 and 10 fails both, so neither rule is simply the negation of the other.
    expectEachShownColor("MultiplesNumberMatch", [](const Numbers& numbers, int shown, SwipeDirection) {
        return std::ranges::all_of(numbers, [&](int number) { return number % shown == 0; });
    });
    expectEachShownColor("NonMultiplesNumberMatch", [](const Numbers& numbers, int shown, SwipeDirection) {
        return std::ranges::none_of(numbers, [&](int number) { return number % shown == 0; });
    });
    // One block with the shown number is enough; the other blocks of that colour may hold
    // anything.
    expectEachShownColor("NumberMatch", [](const Numbers& numbers, int shown, SwipeDirection) {
        return std::ranges::count(numbers, shown) > 0;
    });
}

TEST_F(NumberRulesTest, WithOneWayToLookTheOddEvenAnswerOftenHasItsOppositeBesideIt)
{
    // Counts the grids in which some line, swiped the same way as the answer, has no number of the
    // wanted parity. 200 grids are built, so half of the count is the percentage.
    const auto percentWithOpposite = [](RuleKind kind) {
        int grids = 0;
        for (int round = 0; round < 200; ++round) {
            const RulePtr rule =
                sampleGrid(*findRuleByClassName(named("OddEvenNumbersMatch")), {4, {kind}}).operatorCombination;
            const int wanted = numberOf(rule->targets().front());
            // The answer can't count as its own opposite, because its numbers have the wanted
            // parity. The bool adds 1 for a grid however many such lines it has.
            grids += std::ranges::any_of(possibleSwipes(rule->grid()), [&](const Swipe& swipe) {
                return swipe.correctSwipeDirection() == rule->answer().correctSwipeDirection() &&
                       std::ranges::count(numbersIn(swipe.blocksOf(rule->grid())), wanted, parityCode) == 0;
            });
        }
        return grids / 2;
    };
    EXPECT_GT(percentWithOpposite(RuleKind::ROW_ONLY), 45);
    EXPECT_GT(percentWithOpposite(RuleKind::COLUMN_ONLY), 45);
    EXPECT_LT(percentWithOpposite(RuleKind::ROW_OR_COLUMN), 30);
}

TEST_F(NumberRulesTest, OrderRulesWantAStrictOrder)
{
    const std::pair<const char*, int (*)(int)> cases[]{{"AscDescNumbersMatch", itself},
                                                       {"FirstDigitAscDescNumbersMatch", firstDigit},
                                                       {"LastDigitAscDescNumbersMatch", lastDigit}};
    // Takes the numbers by value, because a descending line is turned round in place and then
    // checked like an ascending one.
    for (const auto& test : cases)
        expectEachShownColor(test.first, [&](Numbers numbers, int shown, SwipeDirection) {
            if (shown == codeOf(NUMBERS_ORDER::DESCENDING))
                std::ranges::reverse(numbers);
            // Looks for the first pair of neighbours that doesn't rise. Equal neighbours count as
            // such a pair, so 3, 3 fails. For first digits 19, 25, 31 is read as 1, 2, 3 and
            // passes.
            return std::ranges::adjacent_find(numbers, std::greater_equal{}, test.second) == numbers.end();
        });
}

TEST_F(NumberRulesTest, ExtremeRulesWantTheGridsOnlySmallestOrLargestNumber)
{
    const auto expectExtremes = [](std::string_view name, bool needsMin, bool needsMax) {
        expectVerdicts(named(name), [&](const Blocks& line, const OperatorCombination& rule) {
            const Numbers all = numbersIn(rule.grid());
            const auto holds = [&](int extreme) {
                // An extreme that occurred twice could be met by a line other than the planted
                // one, so the grid must hold it once.
                EXPECT_EQ(std::ranges::count(all, extreme), 1);
                return std::ranges::count(numbersIn(line), extreme) > 0;
            };
            // An extreme that the rule doesn't ask for is not looked up, so its number may repeat
            // in the grid.
            return (!needsMin || holds(std::ranges::min(all))) && (!needsMax || holds(std::ranges::max(all)));
        });
    };
    expectExtremes("MinNumberMatchWholeGrid", true, false);
    expectExtremes("MaxNumberMatchWholeGrid", false, true);
    expectExtremes("MinMaxNumberMatchWholeGrid", true, true);
}

TEST_F(NumberRulesTest, TheSmallestNumberSitsWhereTheWayTheExtremesAndTheCellsAreDrawnInTurnPutIt)
{
    for (int seed = 1; seed <= 20; ++seed) {
        // Replays the draws of the builder by hand, then seeds again and lets it build. The
        // comparison holds as long as the calls here have the same bounds and the same order as
        // the builder's.
        Random::seed(seed);
        Random::range(0, 1); // The grid's one colour.
        const int way = Random::range(0, 3);
        const int smallest = Random::range(0, 49);
        // The largest number isn't checked, but its draw has to be made, or the row and the column
        // would come from the wrong place in the sequence. The upper bound is exclusive, so it
        // lies between smallest + 10 and 99.
        Random::range(smallest + 10, 100);
        const int row = Random::range(0, 3);
        const int column = Random::range(0, 3);

        Random::seed(seed);
        const GridCreationInfo recipe = sampleGrid(*findRuleByClassName(named("MinNumberMatchWholeGrid")), {3, {}});
        const OperatorCombination& rule = *recipe.operatorCombination;
        EXPECT_EQ(numberOf(rule.grid().at(row, column)), smallest) << seed;
        EXPECT_EQ(rule.answer().correctSwipeDirection(), static_cast<SwipeDirection>(way)) << seed;
        // Way 2 is the column swipe. The smallest number must lie on the answer, so its column is
        // compared there and its row for the other two ways.
        EXPECT_EQ(way == 2 ? rule.answer().correctColNum() : rule.answer().correctRowNum(), way == 2 ? column : row);
    }
}

/// From the end, on a new standard generator that takes nothing from the game's draws.
template <class Items>
Items shuffledApart(Items items)
{
    std::mt19937_64 apart = Random::newGenerator();
    // Swaps the last open place with one chosen from the places up to and including itself, so an
    // item may stay where it is. It stops at two items, which leaves lists of none or one
    // untouched and keeps the unsigned counter from passing below zero.
    for (auto n = items.size(); n >= 2; --n)
        std::swap(items[n - 1], items[apart() % n]);
    return items;
}

/// A 3 x 3 grid of these numbers, each block drawing its one colour, and the line that the targets are read from:
/// a way among all three, then its row or column.
std::pair<Numbers, std::string> laidOut(const Numbers& numbers)
{
    // Continues the sequence where the caller stopped: the numbers must have been drawn before, as
    // the builder does. One colour leaves no choice, but its nine draws come before the way and
    // the line and move both.
    for (int block = 0; block < 9; ++block)
        Random::range(0, 1);
    const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
    return {numbers, Swipe{way, Random::range(0, 3)}.name()};
}

std::pair<Numbers, std::string> builtGrid(std::string_view rule, int seed)
{
    // Seeds right before building, so a caller can seed with the same number afterwards and repeat
    // the draws from the start.
    Random::seed(seed);
    const RulePtr built = sampleGrid(*findRuleByClassName(named(rule)), {3, {}}).operatorCombination;
    return {numbersIn(built->grid()), built->answer().name()};
}

Numbers builtNumbers(std::string_view rule, int seed)
{
    return builtGrid(rule, seed).first;
}

Numbers joined(Numbers first, const Numbers& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(NumberRulesTest, AShareWithThePropertyAndTheRestAreShuffledOnAGeneratorApart)
{
    // Given the level's generator and the share of the counted kind, the numbers in the order they are shuffled.
    using Split = Numbers (*)(const GeneralNumberGenerator& generator, int counted);
    // The order of the requests inside a case matters as much as the amounts, since they all draw
    // from the one sequence.
    const std::pair<const char*, Split> cases[]{
        {"EvenCountMatch",
         [](const auto& generator, int even) {
             const Numbers evens = generator.generateRandomEvenNumbers(even);
             return joined(evens, generator.generateRandomOddNumbers(9 - even));
         }},
        {"OddCountMatch",
         [](const auto& generator, int odd) {
             // The evens are requested first here as well, although the odd numbers are the
             // counted ones.
             const Numbers evens = generator.generateRandomEvenNumbers(9 - odd);
             return joined(evens, generator.generateRandomOddNumbers(odd));
         }},
        {"EmptyBlocksCountMatch",
         [](const auto& generator, int empty) {
             // The empty blocks are constants and take no draws. They are appended after the
             // numbers and get their places through the shuffle.
             return joined(generator.generateRandomNumbers(9 - empty), Numbers(empty, EMPTY_BLOCK_NUMBER));
         }},
        {"NegativeNumberBlocksCountMatch",
         [](const auto& generator, int negative) {
             const Numbers positives = generator.generateRandomPositiveNumbers(9 - negative);
             return joined(positives, generator.generateRandomNegativeNumbers(negative));
         }},
    };
    for (const auto& [rule, split] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            // Has to come before the seeding below, because building uses up draws of the same
            // sequence.
            const auto built = builtGrid(rule, seed);
            Random::seed(seed);
            Random::range(0, 1); // The grid's one colour.
            // Gives 4 or 5 of the 9 blocks, as the upper bound is not included.
            const int counted = Random::range(4, 6);
            // Drawing the numbers uses the game's sequence and the shuffle does not, so laidOut
            // can go on with the next draw of the game.
            const Numbers numbers = shuffledApart(split(GeneralNumberGenerator(1, 25, 15), counted));
            EXPECT_EQ(built, laidOut(numbers)) << rule << " " << seed;
        }
    }
}

TEST_F(NumberRulesTest, DigitGridsAskForEachKindInTurnAndShuffleOnceApart)
{
    using Request = Numbers (*)(const DigitContainingNumberGenerator& generator, int count, int kind);
    const Request ofLength = [](const auto& generator, int count, int length) {
        return generator.getDigitContainingNumbersWithNumDigits(count, length);
    };
    const std::pair<const char*, Request> cases[]{
        {"SpecificDigitCountMatch",
         [](const auto& generator, int count, int times) {
             // The kind is here how often the digit occurs in the number. For the other two rules
             // it is the length of the number.
             return times == 1   ? generator.getSingleDigitContainingNumbers(count)
                    : times == 2 ? generator.getDoubleDigitContainingNumbers(count)
                                 : generator.getTripleDigitContainingNumbers(count);
         }},
        {"TotalDigitsCountMatch", ofLength},
        // Its length to count is drawn only once the targets are counted.
        {"DigitsCountOfNumberCountMatch", ofLength},
    };
    for (const auto& [rule, request] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            const auto built = builtGrid(rule, seed);
            Random::seed(seed);
            Random::range(0, 1); // The grid's one colour.
            // The digit is drawn while the generator is made, before the rolls. It lies between 0
            // and 9.
            const DigitContainingNumberGenerator generator(Random::range(0, 10), 0, 1000, 0);
            // Indexed by the kinds 1 to 3; place 0 stays unused.
            std::array<int, 4> ofKind{};
            for (int block = 0; block < 9; ++block) {
                // A roll lies between 0 and 100: up to 25 is kind 1, 26 to 70 is kind 2 and from
                // 71 it is kind 3. The nine rolls are made before a number is drawn, so the
                // amounts are known when the requests start.
                const int roll = Random::range(0, 101);
                ++ofKind[roll <= 25 ? 1 : roll <= 70 ? 2 : 3];
            }
            // The requests go from kind 1 to kind 3, whatever the order of the rolls was. A kind
            // that wasn't rolled is still requested, with a count of 0.
            Numbers numbers;
            for (int kind = 1; kind <= 3; ++kind)
                numbers = joined(numbers, request(generator, ofKind[kind], kind));
            EXPECT_EQ(built, laidOut(shuffledApart(numbers))) << rule << " " << seed;
        }
    }
}

TEST_F(NumberRulesTest, FirstDigitGridsDrawTheirNumbersLengthAfterTheShareOfEachKind)
{
    for (int seed = 1; seed <= 10; ++seed) {
        auto built = builtGrid("FirstDigitExistsCountMatch", seed);
        Random::seed(seed);
        Random::range(0, 1); // The grid's one colour.
        // The digit starts at 1 here, because a number can't begin with 0.
        const DigitContainingNumberGenerator generator(Random::range(1, 10), 0, 1000, 0);
        const int withDigit = Random::range(4, 6);
        // One chance in three for two digits, else three. The one length serves both requests
        // below, which is why the whole grid has numbers of equal length.
        const int length = Random::range(0, 3) == 0 ? 2 : 3;
        const Numbers with = generator.getFirstDigitContainingNumbersWithNumDigits(withDigit, length);
        const Numbers others = generator.getNonFirstDigitContainingNumbersWithNumDigits(9 - withDigit, length);
        EXPECT_EQ(built, laidOut(shuffledApart(joined(with, others)))) << seed;

        // The number that first digits are compared with is drawn at the same moment.
        built = builtGrid("FirstDigitGreaterThanNumberCountMatch", seed);
        Random::seed(seed);
        Random::range(0, 1);
        const int greater = Random::range(4, 6);
        // Lies between 3 and 7, which leaves digits on both sides: 3 has 1 and 2 below it, and 7
        // has 8 and 9 above it.
        const int compared = Random::range(3, 8);
        const Numbers above = twoDigitNumbers(greater, DigitPlace::FIRST, numbersBetween(compared + 1, 9));
        const Numbers below = twoDigitNumbers(9 - greater, DigitPlace::FIRST, numbersBetween(1, compared - 1));
        EXPECT_EQ(built, laidOut(shuffledApart(joined(above, below)))) << seed;
    }
}

TEST_F(NumberRulesTest, AMultiplesLineWithoutAFittingColourIsGivenOneAndShuffledApartAfterEachBlock)
{
    using enum GridStyleId;
    auto theme = std::make_shared<GridStyleInfo>();
    theme->twoColorStyles = {{GridStyles::getGridStyleForId(BLUE), GridStyles::getGridStyleForId(RED)}};
    // Makes a new generator for each use, so the replay starts with one that no earlier build has
    // drawn from.
    const auto source = [] { return std::make_shared<MultipleNumberGenerator>(2, 60, 0, 3); };
    // Each block's colour, as blue 0 and red 1, and its number; then the answer.
    using Grid = std::pair<std::vector<std::pair<int, int>>, std::string>;
    // Counts how often the fallback was taken, so that the test can't pass without having reached
    // it.
    int fallbacks = 0;
    for (const auto& [rule, wantsMultiples] :
         {std::pair{"MultiplesNumberMatch", true}, std::pair{"NonMultiplesNumberMatch", false}}) {
        for (int seed = 1; seed <= 60; ++seed) {
            Random::seed(seed);
            const GridCreationInfo recipe{.gridSize = {3, 3},
                                          .numberGenerator = source(),
                                          .operatorCombination =
                                              findRuleByClassName(named(rule))->build({RuleKind::ROW_OR_COLUMN, 2, 2}),
                                          .gridStyleInfo = theme};
            Grid built{{}, {}};
            for (const GridBlockInfo& block : recipe.getGridBlockInfoObjects())
                built.first.emplace_back(block.gridStyle.styleId == RED, numberOf(block));
            // Read after the loop, since the grid and its answer come into being with the first
            // request for the blocks.
            built.second = recipe.operatorCombination->answer().name();

            Random::seed(seed);
            const auto generator = source();
            const auto draw = [&](bool multiple, int confusingChance) {
                // The kind of difficulty is drawn before the number. Both draws have to stay in
                // this order, and the chance has to be drawn even where it decides between similar
                // numbers.
                const bool confusing = Util::getProbabilityBoolValue(confusingChance);
                if (multiple)
                    return confusing ? generator->getConfusingMultipleOfNumber()
                                     : generator->getRandomMultipleOfNumber();
                return confusing ? generator->getConfusingNonMultipleOfNumber()
                                 : generator->getRandomNonMultipleOfNumber();
            };
            Random::range(0, 1); // The theme's one pair of colours.
            const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
            const Swipe planted{way, Random::range(0, 3)};
            // Whether each colour's blocks of the line are multiples.
            std::array<bool, 2> multiples{};
            // Each colour is wholly multiples or wholly not on the planted line. The wanted kind
            // has a chance of 85 percent under either rule.
            for (bool& colour : multiples)
                colour = Util::getProbabilityBoolValue(wantsMultiples ? 85 : 15);
            // If neither colour got the wanted kind, the first one is given it without another
            // draw, since the line could fit no target otherwise.
            if (std::ranges::find(multiples, wantsMultiples) == multiples.end())
                multiples[0] = wantsMultiples;
            std::vector<std::pair<int, int>> line;
            for (int block = 0; block < 3; ++block) {
                // The colour is drawn first, because it decides which kind of number follows.
                const int colour = Random::range(0, 2);
                line.emplace_back(colour, draw(multiples.at(colour), 70));
            }
            const auto fits = [&, wantsMultiples = wantsMultiples](const auto& block) {
                return multiples.at(block.first) == wantsMultiples;
            };
            // Can happen though a fitting colour exists: if just blue fits and the three blocks
            // all came out red, the line has nothing to be matched by.
            if (std::ranges::none_of(line, fits)) {
                ++fallbacks;
                const auto fitting = static_cast<int>(std::ranges::find(multiples, wantsMultiples) - multiples.begin());
                // One or two blocks are replaced.
                const int replaced = Random::range(1, 3);
                // The shuffle after the first replacement may move the new block to place 1, where
                // the second pass overwrites it. A fitting block remains in any case, because the
                // one written last fits too.
                for (int block = 0; block < replaced; ++block) {
                    line[block] = {fitting, draw(wantsMultiples, 70)};
                    line = shuffledApart(line);
                }
            }
            Numbers filler;
            // The 6 blocks off the line get their numbers before the grid is filled. The rule's
            // own kind is rarer here, with 30 percent against the 85 on the line.
            for (int block = 0; block < 6; ++block)
                filler.push_back(draw(Util::getProbabilityBoolValue(wantsMultiples ? 30 : 70), 75));
            Grid expected{{}, planted.name()};
            auto next = filler.begin();
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) {
                    // Gives the place along the swipe, not along the grid: for a swipe from the
                    // right, the first block of the line goes into the last column.
                    const std::optional<int> place = planted.placeOf(row, column);
                    if (place) {
                        expected.first.push_back(line.at(*place));
                    } else {
                        // Just the blocks off the line draw a colour here. Those on the line
                        // brought theirs along, so a draw for them would shift the rest of the
                        // sequence.
                        const int colour = Random::range(0, 2);
                        expected.first.emplace_back(colour, *next++);
                    }
                }
            EXPECT_EQ(built, expected) << rule << " " << seed;
        }
    }
    // Without enough fallbacks in the 120 grids the replacement would be as good as untested.
    EXPECT_GT(fallbacks, 4);
}

TEST_F(NumberRulesTest, AnOddEvenPatternIsPlantedAndImitatedInTheOrderOfItsRecipe)
{
    using enum GridStyleId;
    using enum OPERATOR_COMBINATION_ROW_COLUMN_TYPE; // not the alias: not every compiler takes one here
    using recipe::batch;
    auto theme = std::make_shared<GridStyleInfo>();
    theme->twoColorStyles = {{GridStyles::getGridStyleForId(BLUE), GridStyles::getGridStyleForId(RED)}};
    constexpr int REPEAT = 20;
    const Numbers odds = recipe::oddsBetween(1, 25);
    const Numbers evens = recipe::evensBetween(1, 25);
    // Requests the share of odd numbers through the first function and that of even ones through
    // the second, both from the same pools as the planted line.
    const auto mixed = [&](int count) {
        return recipe::mix(
            count, [&](int share) { return batch(share, odds, REPEAT); },
            [&](int share) { return batch(share, evens, REPEAT); });
    };
    // Each block's colour, as blue 0 and red 1, and its number; then the answer.
    using Cells = std::vector<std::pair<int, int>>;
    int nearMisses = 0;
    // A general generator tests a single number for a repeat, as a batch of one; an odd/even one draws it straight.
    for (const bool general : {true, false}) {
        for (const RuleKind kind : {ROW_OR_COLUMN, ROW_ONLY, COLUMN_ONLY}) {
            for (const int size : {3, 4}) {
                for (int seed = 1; seed <= 40; ++seed) {
                    Random::seed(seed);
                    const GridCreationInfo recipe{
                        .gridSize = {static_cast<float>(size), static_cast<float>(size)},
                        .numberGenerator = general ? std::make_shared<GeneralNumberGenerator>(1, 25, REPEAT)
                                                   : std::make_shared<OddEvenNumberGenerator>(
                                                         1, 25, REPEAT, NUMBER_TYPE::MIXED_ODD_EVEN),
                        .operatorCombination = findRuleByClassName(named("OddEvenNumbersMatch"))->build({kind, 2, 2}),
                        .gridStyleInfo = theme};
                    std::pair<Cells, std::string> built;
                    for (const GridBlockInfo& block : recipe.getGridBlockInfoObjects())
                        built.first.emplace_back(block.gridStyle.styleId == RED, numberOf(block));
                    built.second = recipe.operatorCombination->answer().name();

                    Random::seed(seed);
                    Random::range(0, 1); // The theme's one pair of colours.
                    // A way among those the kind allows, even when there is only one, then its line.
                    const int ways = kind == ROW_OR_COLUMN ? 3 : kind == ROW_ONLY ? 2 : 1;
                    // The draw is made for columns too, where its one outcome is ignored and the
                    // way is fixed. For rows it chooses between left and right.
                    const int drawnWay = Random::range(0, ways);
                    const auto way =
                        kind == COLUMN_ONLY ? SwipeDirection::UP_TO_DOWN : static_cast<SwipeDirection>(drawnWay);
                    const int index = Random::range(0, size);
                    const Swipe planted{way, index};
                    // A colour and a parity drawn at each place; a colour keeps its first.
                    std::vector<std::pair<int, bool>> pattern;
                    // Colour and parity are drawn at each place even if the colour is known
                    // already and the parity is thrown away. Colours 0, 1, 0 give a pattern of two
                    // entries after six draws.
                    for (int place = 0; place < size; ++place) {
                        const int colour = Random::range(0, 2);
                        const bool isOdd = recipe::percent(50);
                        if (std::ranges::find(pattern, colour, &std::pair<int, bool>::first) == pattern.end())
                            pattern.emplace_back(colour, isOdd);
                    }
                    // Both paths give one number of the pool, but they use up different draws, so
                    // the replay has to know which generator the recipe has.
                    const auto single = [&](const Numbers& pool) {
                        return general ? batch(1, pool, REPEAT).front() : recipe::at(pool);
                    };
                    // Chooses an entry of the pattern for each place and then a number of its
                    // parity. With the opposite flag the colours still come from the pattern while
                    // the parity is turned round, which gives a line that looks alike and fits no
                    // target.
                    const auto blocksOf = [&](bool opposite) {
                        Cells blocks;
                        for (int place = 0; place < size; ++place) {
                            const auto [colour, isOdd] = pattern.at(Random::range(0, std::ssize(pattern)));
                            blocks.emplace_back(colour, single(isOdd != opposite ? odds : evens));
                        }
                        return blocks;
                    };
                    const Cells line = blocksOf(false);

                    // The cells exist from the start because the branch below fills them column by
                    // column when the answer is a row, not in the order of the grid.
                    std::pair<Cells, std::string> expected{Cells(size * size), planted.name()};
                    const auto cell = [&](int row, int column) -> auto&
                    {
                        return expected.first.at(row * size + column);
                    };
                    // Imitations are planted just where one way is allowed. The order of the
                    // condition matters: for the kind with both ways the chance isn't drawn at
                    // all.
                    if (kind != ROW_OR_COLUMN && recipe::percent(75)) {
                        ++nearMisses;
                        // How many lines across the answer follow the pattern: none in half of the
                        // cases, else 1 up to size - 1.
                        const int following = recipe::percent(50) ? Random::range(1, size) : 0;
                        std::optional<Swipe> opposite;
                        Cells oppositeLine;
                        // Without followers the opposite line is certain and its chance isn't
                        // drawn. So a grid that comes here has at least one of the two imitations.
                        if (following == 0 || recipe::percent(50)) {
                            const int other = Random::range(0, size - 1);
                            opposite = Swipe{way, other < index ? other : other + 1};
                            oppositeLine = blocksOf(true);
                        }
                        // Colours for the whole grid are drawn in one go, also for cells that a
                        // planted line covers later. Cells that stay free keep this colour and get
                        // a number below.
                        for (auto& block : expected.first)
                            block = {Random::range(0, 2), EMPTY_BLOCK_NUMBER};
                        // Looks at the answer before the opposite line. The two run the same way
                        // on different lines, so a cell can't belong to both.
                        const auto taken = [&](int row, int column) -> const std::pair<int, int>* {
                            if (const auto place = planted.placeOf(row, column))
                                return &line.at(*place);
                            if (const auto place = opposite ? opposite->placeOf(row, column) : std::nullopt)
                                return &oppositeLine.at(*place);
                            return nullptr;
                        };
                        // Lines across the answer, from the left or the top.
                        for (int across = 0; across < size; ++across) {
                            // A follower is drawn in full length, although the blocks where it
                            // crosses a planted line are not used. Skipping them would shift the
                            // later draws.
                            const Cells followers = across < following ? blocksOf(false) : Cells{};
                            for (int place = 0; place < size; ++place) {
                                // For an answer along a row the lines across it are columns, so
                                // the roles of the two counters change.
                                const int row = isAlongRow(way) ? place : across;
                                const int column = isAlongRow(way) ? across : place;
                                if (const auto* block = taken(row, column))
                                    cell(row, column) = *block;
                                else if (across < following)
                                    cell(row, column) = followers.at(place);
                                else
                                    cell(row, column).second = mixed(1).front();
                            }
                        }
                    } else {
                        // Without imitations the order is another one: first the numbers of all
                        // free cells, then a colour for each as the grid is walked.
                        const Numbers filler = mixed(size * size - size);
                        auto next = filler.begin();
                        for (int row = 0; row < size; ++row) {
                            for (int column = 0; column < size; ++column) {
                                if (const auto place = planted.placeOf(row, column))
                                    cell(row, column) = line.at(*place);
                                else
                                    cell(row, column) = {Random::range(0, 2), *next++};
                            }
                        }
                    }
                    EXPECT_EQ(built, expected)
                        << general << " " << static_cast<int>(kind) << " " << size << " " << seed;
                }
            }
        }
    }
    // Of the 480 grids 320 allow one way, and three quarters of those, about 240, should have an
    // imitation.
    EXPECT_GT(nearMisses, 160);
}

TEST_F(NumberRulesTest, PlainFillsDrawTheirNumbersThenEachColourThenTheLine)
{
    using enum GridStyleId;
    using recipe::batch;
    auto theme = std::make_shared<GridStyleInfo>();
    theme->twoColorStyles = {{GridStyles::getGridStyleForId(BLUE), GridStyles::getGridStyleForId(RED)}};
    // The numbers of a 3 x 3 grid as each rule's recipe draws them, after the theme's one pair of colours.
    const auto resultPool = [] {
        // The largest number is drawn first and is 4, 3 or 2. This keeps products small: three
        // blocks give at most 4 x 4 x 4 = 64.
        const Numbers tops{4, 3, 2};
        return batch(9, numbersBetween(1, tops.at(Random::range(0, 3))), 50);
    };
    // The level's generator offers 1 to 25, yet the result rules draw from their own small pool.
    // NumberMatch keeps the range and sets the repeat chance of 20 to 0, so its 9 numbers differ.
    const std::pair<const char*, std::function<Numbers()>> cases[]{
        {"ResultMatch", resultPool},
        {"FirstDigitResultMatch", resultPool},
        {"LastDigitResultMatch", resultPool},
        // Its level's generator, made to draw without repeats.
        {"NumberMatch", [] { return batch(9, numbersBetween(1, 25), 0); }},
    };
    for (const auto& [rule, numbersDrawn] : cases) {
        for (int seed = 1; seed <= 30; ++seed) {
            Random::seed(seed);
            const GridCreationInfo recipe{.gridSize = {3, 3},
                                          .numberGenerator = std::make_shared<GeneralNumberGenerator>(1, 25, 20),
                                          .operatorCombination =
                                              findRuleByClassName(named(rule))->build({RuleKind::ROW_OR_COLUMN, 2, 2}),
                                          .gridStyleInfo = theme};
            std::vector<std::pair<int, int>> built;
            for (const GridBlockInfo& block : recipe.getGridBlockInfoObjects())
                built.emplace_back(block.gridStyle.styleId == RED, numberOf(block));
            const std::string answer = recipe.operatorCombination->answer().name();
            // Takes one more draw after the build. Comparing it with the same draw of the replay
            // shows whether the builder used exactly as many draws, even those that leave no trace
            // in the grid.
            const int nextAfterBuilt = Random::range(0, 1000);

            Random::seed(seed);
            Random::range(0, 1); // The theme's one pair of colours.
            const Numbers numbers = numbersDrawn();
            std::vector<std::pair<int, int>> expected;
            // The nine numbers are complete before the first colour is drawn.
            for (const int number : numbers)
                expected.emplace_back(Random::range(0, 2), number);
            const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
            const Swipe line{way, Random::range(0, 3)};
            if (std::string_view(rule) == "NumberMatch") {
                // One of each colour's blocks on the line, read from the left or the top, in the order first met.
                std::vector<std::vector<int>> ofColour(2);
                std::vector<int> colours;
                // Walks the grid in reading order, so a line is met from the left or the top even
                // when it is swiped from the right.
                for (int place = 0; place < 9; ++place) {
                    const int row = place / 3;
                    const int column = place % 3;
                    if (!line.placeOf(row, column))
                        continue;
                    const int colour = expected[place].first;
                    // A colour is noted at its first block, which fixes the order of the draws
                    // below.
                    if (ofColour[colour].empty())
                        colours.push_back(colour);
                    ofColour[colour].push_back(place);
                }
                // Which block is chosen doesn't matter here, but the draw for each colour does, as
                // the next comparison would be out of step without it.
                for (const int colour : colours)
                    Random::range(0, std::ssize(ofColour[colour]));
            }
            EXPECT_EQ(std::pair(built, answer), std::pair(expected, line.name())) << rule << " " << seed;
            EXPECT_EQ(nextAfterBuilt, Random::range(0, 1000)) << rule << " " << seed;
        }
    }
}

TEST_F(NumberRulesTest, AnOrderedLineIsDrawnAfterItsWayColourAndPlaceAndTheRestRepeatIt)
{
    for (int seed = 1; seed <= 10; ++seed) {
        Random::seed(seed);
        Random::range(0, 1); // The theme's one colour.
        const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
        Random::range(0, 1); // The grid's one colour, from those.
        const int place = Random::range(0, 3);
        // Without repeats, the three numbers from 1 to 5 differ, which the strict order of the
        // rule requires.
        Numbers line = GeneralNumberGenerator(1, 5, 0).generateRandomNumbers(3);
        std::ranges::sort(line);
        // Half of the lines fall instead of rising. The draw follows the sorting and comes before
        // the first cell off the line.
        if (Random::range(0, 2) == 1)
            std::ranges::reverse(line);
        GridBlockMatrix expected(3, 3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const bool onLine = isAlongRow(way) ? row == place : column == place;
                // Cells off the line repeat one of its numbers, each with its own draw. The line
                // is written from the left or the top whatever the way, so a swipe from the right
                // reads it backwards.
                const int number = onLine ? line[isAlongRow(way) ? column : row] : Random::pick(line);
                expected.at(row, column) = {row, column, numberContent(number), {}};
            }

        EXPECT_EQ(builtNumbers("AscDescNumbersMatch", seed), numbersIn(expected)) << seed;
    }
}

TEST_F(NumberRulesTest, EachTutorialGridHasExactlyItsOneAnswer)
{
    // The third grid lists one row twice: its count is the same from either side, whereas the
    // arithmetic grids accept their row from one side.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"Tutorial_3x3_ResultMatchOperatorCombination", {"L1"}},
        {"Tutorial_4x4_ResultMatchOperatorCombination", {"R3"}},
        {"Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination", {"L2", "R2"}},
        {"Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II", {"D2"}},
    };
    for (const auto& test : cases) {
        forEachGrid(test.first, [&](OperatorCombination& rule) { EXPECT_EQ(acceptedBy(rule), test.second); });
        // These grids are laid out for a fixed size, so a request for another one is refused and
        // not adapted.
        EXPECT_THROW(sampleGrid(*findRuleByClassName(test.first), {2, {}}), std::invalid_argument);
    }
}

TEST_F(NumberRulesTest, ACheckerboardTutorialDrawsOnlyItsColoursAndItsNumberSource)
{
    for (int seed = 1; seed <= 5; ++seed) {
        Random::seed(seed);
        Random::range(0, 1); // The one pair of colours.
        // The next draw serves as a fingerprint of the sequence: it matches below if the builder
        // has drawn nothing beyond the pair of colours.
        const int afterEmptyBlocks = Random::range(0, 1000);
        Random::seed(seed);
        Random::range(0, 1);
        // Called for its draws alone; the generator it returns isn't needed.
        getNumberGeneratorForResultMatching(4, 4);
        const int afterResults = Random::range(0, 1000);

        Random::seed(seed);
        sampleGrid(*findRuleByClassName("Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II"), {3, {}});
        EXPECT_EQ(Random::range(0, 1000), afterEmptyBlocks) << seed;
        Random::seed(seed);
        sampleGrid(*findRuleByClassName("Tutorial_4x4_ResultMatchOperatorCombination"), {4, {}});
        EXPECT_EQ(Random::range(0, 1000), afterResults) << seed;
    }
}

TEST_F(NumberRulesTest, EveryRuleCanBuildWithWhateverGeneratorALevelHas)
{
    for (const CatalogueEntry& entry : numberRules()) {
        GridCreationInfo recipe = sampleGrid(entry, variantsOf(entry).back());
        OperatorCombination& rule = *recipe.operatorCombination;
        for (int round = 0; round < 60; ++round) {
            // The rounds go through the levels 0 to 5 ten times, with 0 standing for no generator
            // at all.
            const int level = round % 6;
            recipe.numberGenerator = level == 0 ? nullptr : getNumberGeneratorForResultMatching(level);
            // The rebuild has to be forced, since the recipe would otherwise keep the grid made
            // with the previous generator.
            recipe.getGridBlockInfoObjects(true);
            // The planted answer must hold whatever the generator offers, including ranges that
            // are too narrow for what the rule would like to draw.
            ASSERT_TRUE(rule.accepts(rule.answer())) << entry.className;
        }
    }
}

} // namespace
} // namespace bristlow
