/*
 * Checks the number generators in two ways. Large samples reduced to sets show which numbers can
 * come out, and seeded runs beside the recipe functions show that the same random draws are made
 * in the same order. Since both sides share the one Random source, each comparison has to reseed
 * it before either side draws.
 */
#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/core/recipe_draws.h"

#include <gmock/gmock.h>

#include <set>

namespace bristlow {
namespace {

using Set = std::set<int>;
// Large enough for a sample to show its whole pool: with ten equally likely numbers, the chance of
// missing a given one is 0.9 to the power of 500.
constexpr int MANY = 500;

// Order and repeats are lost here, so a comparison of sets tells which numbers occur but not how
// often.
Set setOf(const Numbers& numbers)
{
    return {numbers.begin(), numbers.end()};
}

// For draws that return a single number; batch draws go to setOf directly with a count of MANY.
Set outcomesOf(const std::function<int()>& draw)
{
    return setOf(drawEach(MANY, draw));
}

class SpecialisedGeneratorsTest : public testing::Test {
    // Seeding before each test makes its draws independent of which tests ran earlier.
    void SetUp() override { Random::seed(1); }
};

TEST_F(SpecialisedGeneratorsTest, DigitDrawsSortTheRangeByOneDigit)
{
    const DigitContainingNumberGenerator threes(3, 1, 34, 0);
    // 33 holds the digit twice, so it is missing here and is the whole pool of the next check.
    EXPECT_EQ(setOf(threes.getSingleDigitContainingNumbers(MANY)), (Set{3, 13, 23, 30, 31, 32, 34}));
    // The pool has a single number, so a batch of two must repeat it even with a repeat chance of
    // 0.
    EXPECT_EQ(threes.getDoubleDigitContainingNumbers(2), (Numbers{33, 33}));
    // No number up to 34 holds three 3s. An empty pool gives an empty batch here, whereas asking
    // below for three-digit numbers that start with 3 throws.
    EXPECT_EQ(threes.getTripleDigitContainingNumbers(2), Numbers{});
    EXPECT_EQ(setOf(threes.getFirstDigitContainingNumbers(MANY)), (Set{3, 30, 31, 32, 33, 34}));
    EXPECT_EQ(setOf(threes.getLastDigitContainingNumbersWithNumDigits(MANY, 2)), (Set{13, 23, 33}));
    EXPECT_EQ(setOf(threes.getNonLastDigitContainingNumbersWithNumDigits(MANY, 1)), (Set{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_THROW(threes.getFirstDigitContainingNumbersWithNumDigits(1, 3), std::out_of_range);

    const DigitContainingNumberGenerator zeros(0, 0, 1000, 0);
    // 0 counts as a one-digit number that holds the digit 0.
    EXPECT_EQ(zeros.getDigitContainingNumbersWithNumDigits(1, 1), Numbers{0});
    EXPECT_EQ(zeros.getTripleDigitContainingNumbers(1), Numbers{1000});
}

TEST_F(SpecialisedGeneratorsTest, DrawsRunInTheOrderTheirRecipesGive)
{
    using recipe::batch;
    using recipe::once;
    // The order of the pool matters as much as its content, because a draw picks an index. For
    // digit 1 and length 2 it runs 10, 12 to 19, 21, 31 and so on to 91, and only then 11, which
    // holds the digit twice.
    const auto nDigitPool = [](int digit, int length) {
        Numbers pool;
        for (int times = 1; times <= 3; ++times) {
            const Numbers ofKind = recipe::ofLength(recipe::holding(digit, times, 0, 1000), length);
            pool.insert(pool.end(), ofKind.begin(), ofKind.end());
        }
        return pool;
    };
    const OddEvenNumberGenerator odd(1, 25, 15, NUMBER_TYPE::ODD);
    const OddEvenNumberGenerator mixed(2, 25, 15, NUMBER_TYPE::MIXED_ODD_EVEN);
    const GeneralNumberGenerator general(1, 25, 15);
    const MultipleNumberGenerator fours(1, 60, 20, 4);
    // The lower limit of 10 leaves out 4 itself, so among the multiples up to 60 this keeps 40, 44
    // and 48. The test below keeps 4, 24 and 44.
    const auto startsWithFour = [](int number) { return number >= 10 && std::to_string(number).front() == '4'; };
    const auto endsWithFour = [](int number) { return number < 100 && number % 10 == 4; };
    const auto confusingFour = [&] {
        Numbers first = recipe::multiplesWhere(4, 1, 60, true, startsWithFour);
        Numbers second = recipe::multiplesWhere(4, 1, 60, true, endsWithFour);
        // Tails swaps the lists, so heads looks first among the numbers that start with 4. The
        // coin has to be drawn before the batch.
        if (!recipe::percent(50))
            std::swap(first, second);
        // A batch of one still spends a draw on its repeat test, which picking directly from the
        // pool would not. Without that draw the two sides would drift apart.
        Numbers found = batch(1, first, 20);
        if (found.empty())
            found = batch(1, second, 20);
        return found.empty() ? 4 * recipe::at(numbersBetween(1, 15)) : found.front();
    };

    // What the generator gives, and the same drawn as its recipe reads.
    const std::tuple<const char*, std::function<Numbers()>, std::function<Numbers()>> cases[]{
        {"three digits holding a 1, once before twice before more often",
         [] { return DigitContainingNumberGenerator(1, 0, 1000, 0).getDigitContainingNumbersWithNumDigits(6, 3); },
         [&] { return batch(6, nDigitPool(1, 3), 0); }},
        {"two digits holding a 1, with repeats",
         [] { return DigitContainingNumberGenerator(1, 0, 1000, 40).getDigitContainingNumbersWithNumDigits(9, 2); },
         [&] { return batch(9, nDigitPool(1, 2), 40); }},
        {"three digits holding a 0",
         [] { return DigitContainingNumberGenerator(0, 0, 1000, 0).getDigitContainingNumbersWithNumDigits(4, 3); },
         [&] { return batch(4, nDigitPool(0, 3), 0); }},
        {"one odd number takes no repeat test", [&] { return once(odd.generateRandomOddNumber()); },
         [] { return once(recipe::at(recipe::oddsBetween(1, 25))); }},
        {"one even number takes no repeat test", [&] { return once(odd.generateRandomEvenNumber()); },
         [] { return once(recipe::at(recipe::evensBetween(1, 25))); }},
        {"one number of either parity tosses a coin first", [&] { return once(mixed.generateRandomNumber()); },
         [] {
             // The coin comes before the index. Drawn the other way round, the same seed would
             // give other numbers.
             const bool isOdd = recipe::percent(50);
             return once(recipe::at(isOdd ? recipe::oddsBetween(2, 25) : recipe::evensBetween(2, 25)));
         }},
        {"a batch of one parity", [&] { return odd.generateRandomNumbers(9); },
         [] { return batch(9, recipe::oddsBetween(1, 25), 15); }},
        {"a batch of both parities", [&] { return mixed.generateRandomNumbers(9); },
         [] {
             // With a count of 9 the share of odd numbers is drawn from 9 / 4 = 2 up to but not
             // including 27 / 4 = 6, so 2 to 5 are odd and the other 4 to 7 are even.
             return recipe::mix(
                 9, [](int count) { return batch(count, recipe::oddsBetween(2, 25), 15); },
                 [](int count) { return batch(count, recipe::evensBetween(2, 25), 15); });
         }},
        {"a general batch of both parities", [&] { return general.generateRandomOddEvenNumbers(9); },
         [] {
             return recipe::mix(
                 9, [](int count) { return batch(count, recipe::oddsBetween(1, 25), 15); },
                 [](int count) { return batch(count, recipe::evensBetween(1, 25), 15); });
         }},
        {"positive and negative numbers", [&] { return general.generateRandomPositiveNegativeNumbers(7); },
         [] {
             // Of 7 numbers, 1 to 4 are positive, since the bounds are 7 / 4 = 1 and 21 / 4 = 5
             // with the upper one left out.
             return recipe::mix(
                 7, [](int count) { return batch(count, numbersBetween(1, 25), 15); },
                 [](int count) {
                     Numbers numbers = batch(count, numbersBetween(1, 25), 15);
                     // The sign is changed after the draw, so the negative half uses the same
                     // pool, and as many draws, as a positive batch would.
                     std::ranges::transform(numbers, numbers.begin(), std::negate{});
                     return numbers;
                 });
         }},
        {"one odd and one even multiple of four's range",
         [&] {
             // Braces evaluate their elements from left to right, so the odd number is surely
             // drawn first, as in the recipe.
             return Numbers{fours.generateRandomOddNumber(), fours.generateRandomEvenNumber()};
         },
         [] {
             // No odd number is a multiple of 4, so the odd draw comes from the non-multiples 1,
             // 3, 5 up to 59.
             const int oddOne = recipe::at(recipe::multiplesWhere(4, 1, 60, false, [](int n) { return n % 2 != 0; }));
             return Numbers{oddOne, 4 * recipe::at(numbersBetween(1, 15))};
         }},
        {"a confusing multiple looks in batches of one", [&] { return once(fours.getConfusingMultipleOfNumber()); },
         [&] { return once(confusingFour()); }},
        {"confusing multiples, then the rest, shuffled apart", [&] { return fours.getConfusingMultiplesOfNumber(6); },
         [&] {
             const Numbers starting = recipe::multiplesWhere(4, 1, 60, true, startsWithFour);
             const Numbers ending = recipe::multiplesWhere(4, 1, 60, true, endsWithFour);
             // Whichever way the coin falls, a numbers (0, 1 or 2) start with 4 and 6 - a end in
             // 4. The coin only settles which batch is drawn first.
             const int a = Random::range(0, 3);
             const bool heads = recipe::percent(50);
             Numbers numbers = batch(heads ? a : 6 - a, heads ? starting : ending, 20);
             const Numbers more = batch(6 - std::ssize(numbers), heads ? ending : starting, 20);
             numbers.insert(numbers.end(), more.begin(), more.end());
             // batch returns exactly as many numbers as asked, so six are in place by now and this
             // call asks for none and draws nothing.
             const Numbers rest = batch(6 - std::ssize(numbers), numbersBetween(1, 15), 20);
             Numbers multiplied;
             for (int multiplier : rest)
                 multiplied.push_back(4 * multiplier);
             return recipe::shuffledApart(numbers, multiplied);
         }},
        {"the result rules' pools, widest first",
         [] { return once(getNumberGeneratorForResultMatching(3, 3)->maxNumber()); },
         [] {
             // Index 0 has to be the widest pool. Listed in ascending order, the same draw would
             // give 2 where 4 is expected.
             const Numbers tops{4, 3, 2};
             return once(tops.at(Random::range(0, 3)));
         }},
    };
    for (const auto& [what, drawn, expected] : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            Random::seed(seed);
            const Numbers given = drawn();
            // One more draw after the generator's own shows where the random sequence stands. If
            // the recipe used more or fewer draws, its next number would most likely differ.
            const int next = Random::range(0, 1000);
            Random::seed(seed);
            // This must run before the check below, since expected() moves the source on to the
            // position that next was taken from.
            EXPECT_EQ(given, expected()) << what << ", seed " << seed;
            // Nor does either take a draw more than the other.
            EXPECT_EQ(next, Random::range(0, 1000)) << what << ", seed " << seed;
        }
    }
}

TEST_F(SpecialisedGeneratorsTest, MultiplesComeInBothParitiesAndFollowTheRange)
{
    // The multiples of 7 up to 30 are 7, 14, 21 and 28, so both parities can be served by true
    // multiples.
    MultipleNumberGenerator generator(1, 30, 0, 7);
    EXPECT_EQ(setOf(generator.generateRandomEvenNumbers(MANY)), (Set{14, 28}));
    EXPECT_EQ(setOf(generator.generateRandomOddNumbers(MANY)), (Set{7, 21}));
    generator.multiple = 4;
    generator.setMinNumber(25);
    EXPECT_EQ(setOf(generator.generateRandomNumbers(MANY)), Set{28});
    // Multiples of 4 are never odd, so the odd draw falls back on the odd non-multiples in the
    // range, now 25 to 30.
    EXPECT_EQ(setOf(generator.generateRandomOddNumbers(MANY)), (Set{25, 27, 29}));
    generator.multiple = 0;
    // A multiple of 0 must end in an exception and not in a number.
    EXPECT_THROW(generator.generateRandomNumber(), std::out_of_range);
}

TEST_F(SpecialisedGeneratorsTest, ConfusingNumbersStartOrEndWithTheMultipleWhereTheyCan)
{
    const MultipleNumberGenerator fours(1, 60, 0, 4);
    // The numbers 4, 24, 40, 44 and 48 also start or end with 4 but are multiples, so they belong
    // to the set of the next check.
    const Set nonMultiples{14, 34, 54, 41, 42, 43, 45, 46, 47, 49};
    EXPECT_EQ(outcomesOf([&] { return fours.getConfusingMultipleOfNumber(); }), (Set{4, 24, 40, 44, 48}));
    EXPECT_EQ(outcomesOf([&] { return fours.getConfusingNonMultipleOfNumber(); }), nonMultiples);
    EXPECT_THAT(fours.getConfusingNonMultiplesOfNumber(9),
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::AnyOfArray(nonMultiples))));

    // No multiple of 5 from 100 to 110 starts with 5, and only 105 ends with it, yet all three
    // multiples must be able to come out.
    const MultipleNumberGenerator fives(100, 110, 0, 5);
    EXPECT_EQ(outcomesOf([&] { return fives.getConfusingMultipleOfNumber(); }), (Set{100, 105, 110}));
    // With a repeat chance of 0, three draws from a pool of three must give each number once.
    EXPECT_THAT(fives.getConfusingMultiplesOfNumber(3), testing::UnorderedElementsAre(100, 105, 110));
}

TEST_F(SpecialisedGeneratorsTest, HeadsLooksFirstForAConfusingNumberThatStartsWithTheMultiple)
{
    // Non-multiples of 4 up to 60 that start with 4 are 41 to 49, and those that end with it 14, 34 and 54.
    const MultipleNumberGenerator fours(1, 60, 0, 4);
    for (int seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        const bool heads = Util::getProbabilityBoolValue(50);
        // Reseeding lets the generator meet the very draw that the coin above was read from, so
        // heads foretells which list it tries first.
        Random::seed(seed);
        const int drawn = fours.getConfusingNonMultipleOfNumber();
        // The two lists do not overlap: 41 to 49 on heads, and 14, 34 or 54 on tails. The range of
        // the number therefore reveals the side of the coin.
        EXPECT_EQ(drawn > 40 && drawn < 50, heads) << seed;
    }
}

TEST_F(SpecialisedGeneratorsTest, ACopyChangesItsPreferredParityOnItsOwn)
{
    const OddEvenNumberGenerator odd(2, 7, 0, NUMBER_TYPE::ODD);
    // The copy comes back as a more general pointer, and the cast is needed to reach the preferred
    // parity.
    const auto copy = std::dynamic_pointer_cast<OddEvenNumberGenerator>(odd.createShallowCopy());
    copy->oddEvenNumberTypePreffered = NUMBER_TYPE::MIXED_ODD_EVEN;
    // Sampled after the copy was changed: a field shared by both would let 2, 4 and 6 appear here.
    EXPECT_EQ(setOf(odd.generateRandomNumbers(MANY)), (Set{3, 5, 7}));
    EXPECT_EQ(outcomesOf([&] { return copy->generateRandomNumber(); }), (Set{2, 3, 4, 5, 6, 7}));
}

TEST_F(SpecialisedGeneratorsTest, NumbersGrowWithTheLevel)
{
    // Each of the draws builds a new generator, because the multiple is picked when the generator
    // is made. The temporary pointer lives until the return statement ends, so multiple is read
    // while the generator still exists.
    const auto multipleAt = [](int level) {
        return outcomesOf([&] {
            return dynamic_cast<MultipleNumberGenerator&>(*getMultipleNumberGeneratorForMultipleNumberMatching(level))
                .multiple;
        });
    };
    EXPECT_EQ(multipleAt(2), (Set{2, 3, 4}));
    EXPECT_EQ(multipleAt(4), (Set{5, 6, 7, 8, 9}));
    EXPECT_EQ(multipleAt(5), setOf(numbersBetween(2, 9)));
    EXPECT_EQ(outcomesOf([] { return getNumberGeneratorForResultMatching(1)->maxNumber(); }), Set{5});
    EXPECT_EQ(outcomesOf([] { return getNumberGeneratorForResultMatching(4)->maxNumber(); }), (Set{10, 15}));
    // The second argument narrows the result: level 3 with 3 gives tops of 2 to 4, the same pools
    // that the recipe comparison lists widest first.
    EXPECT_EQ(outcomesOf([] { return getNumberGeneratorForResultMatching(3, 3)->maxNumber(); }), (Set{2, 3, 4}));
    EXPECT_EQ(getNumberGeneratorForOddEvenNumberMatching(3)->maxNumber(), 25);

    // The fix changes the generator it is given. Level 3 widens the top from 15 to 100 and keeps
    // the multiple 4; level 2, applied to that same object, sets the top to 40 and the multiple to
    // 2.
    const auto fours = std::make_shared<MultipleNumberGenerator>(1, 15, 0, 4);
    fixNumberGeneratorForOddEvenNumberMatching(fours, 3);
    EXPECT_EQ(std::pair(fours->maxNumber(), fours->multiple), std::pair(100, 4));
    fixNumberGeneratorForOddEvenNumberMatching(fours, 2);
    EXPECT_EQ(std::pair(fours->maxNumber(), fours->multiple), std::pair(40, 2));
}

} // namespace
} // namespace bristlow
