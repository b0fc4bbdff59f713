#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/generators/odd_even_number_generator.h"

#include <gmock/gmock.h>

#include <set>

namespace bristlow {
namespace {

using Set = std::set<int>;
constexpr int MANY = 500;

Set setOf(const Numbers& numbers)
{
    return {numbers.begin(), numbers.end()};
}

Set outcomesOf(const std::function<int()>& draw)
{
    return setOf(drawEach(MANY, draw));
}

class SpecialisedGeneratorsTest : public testing::Test {
    void SetUp() override { Random::seed(1); }
};

TEST_F(SpecialisedGeneratorsTest, DigitDrawsSortTheRangeByOneDigit)
{
    const DigitContainingNumberGenerator threes(3, 1, 34, 0);
    EXPECT_EQ(setOf(threes.getSingleDigitContainingNumbers(MANY)), (Set{3, 13, 23, 30, 31, 32, 34}));
    EXPECT_EQ(threes.getDoubleDigitContainingNumbers(2), (Numbers{33, 33}));
    EXPECT_EQ(threes.getTripleDigitContainingNumbers(2), Numbers{});
    EXPECT_EQ(setOf(threes.getFirstDigitContainingNumbers(MANY)), (Set{3, 30, 31, 32, 33, 34}));
    EXPECT_EQ(setOf(threes.getLastDigitContainingNumbersWithNumDigits(MANY, 2)), (Set{13, 23, 33}));
    EXPECT_EQ(setOf(threes.getNonLastDigitContainingNumbersWithNumDigits(MANY, 1)), (Set{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_THROW(threes.getFirstDigitContainingNumbersWithNumDigits(1, 3), std::out_of_range);

    const DigitContainingNumberGenerator zeros(0, 0, 1000, 0);
    EXPECT_EQ(zeros.getDigitContainingNumbersWithNumDigits(1, 1), Numbers{0});
    EXPECT_EQ(zeros.getTripleDigitContainingNumbers(1), Numbers{1000});
}

TEST_F(SpecialisedGeneratorsTest, MultiplesComeInBothParitiesAndFollowTheRange)
{
    MultipleNumberGenerator generator(1, 30, 0, 7);
    EXPECT_EQ(setOf(generator.generateRandomEvenNumbers(MANY)), (Set{14, 28}));
    EXPECT_EQ(setOf(generator.generateRandomOddNumbers(MANY)), (Set{7, 21}));
    generator.multiple = 4;
    generator.setMinNumber(25);
    EXPECT_EQ(setOf(generator.generateRandomNumbers(MANY)), Set{28});
    EXPECT_EQ(setOf(generator.generateRandomOddNumbers(MANY)), (Set{25, 27, 29}));
    generator.multiple = 0;
    EXPECT_THROW(generator.generateRandomNumber(), std::out_of_range);
}

TEST_F(SpecialisedGeneratorsTest, ConfusingNumbersStartOrEndWithTheMultipleWhereTheyCan)
{
    const MultipleNumberGenerator fours(1, 60, 0, 4);
    const Set nonMultiples{14, 34, 54, 41, 42, 43, 45, 46, 47, 49};
    EXPECT_EQ(outcomesOf([&] { return fours.getConfusingMultipleOfNumber(); }), (Set{4, 24, 40, 44, 48}));
    EXPECT_EQ(outcomesOf([&] { return fours.getConfusingNonMultipleOfNumber(); }), nonMultiples);
    EXPECT_THAT(fours.getConfusingNonMultiplesOfNumber(9),
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::AnyOfArray(nonMultiples))));

    const MultipleNumberGenerator fives(100, 110, 0, 5);
    EXPECT_EQ(outcomesOf([&] { return fives.getConfusingMultipleOfNumber(); }), (Set{100, 105, 110}));
    EXPECT_THAT(fives.getConfusingMultiplesOfNumber(3), testing::UnorderedElementsAre(100, 105, 110));
}

TEST_F(SpecialisedGeneratorsTest, HeadsLooksFirstForAConfusingNumberThatStartsWithTheMultiple)
{
    // Non-multiples of 4 up to 60 that start with 4 are 41 to 49, and those that end with it 14, 34 and 54.
    const MultipleNumberGenerator fours(1, 60, 0, 4);
    for (int seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        const bool heads = Util::getProbabilityBoolValue(50);
        Random::seed(seed);
        const int drawn = fours.getConfusingNonMultipleOfNumber();
        EXPECT_EQ(drawn > 40 && drawn < 50, heads) << seed;
    }
}

TEST_F(SpecialisedGeneratorsTest, ACopyChangesItsPreferredParityOnItsOwn)
{
    const OddEvenNumberGenerator odd(2, 7, 0, NUMBER_TYPE::ODD);
    const auto copy = std::dynamic_pointer_cast<OddEvenNumberGenerator>(odd.createShallowCopy());
    copy->oddEvenNumberTypePreffered = NUMBER_TYPE::MIXED_ODD_EVEN;
    EXPECT_EQ(setOf(odd.generateRandomNumbers(MANY)), (Set{3, 5, 7}));
    EXPECT_EQ(outcomesOf([&] { return copy->generateRandomNumber(); }), (Set{2, 3, 4, 5, 6, 7}));
}

TEST_F(SpecialisedGeneratorsTest, NumbersGrowWithTheLevel)
{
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
    EXPECT_EQ(outcomesOf([] { return getNumberGeneratorForResultMatching(3, 3)->maxNumber(); }), (Set{2, 3, 4}));
    EXPECT_EQ(getNumberGeneratorForOddEvenNumberMatching(3)->maxNumber(), 25);

    const auto fours = std::make_shared<MultipleNumberGenerator>(1, 15, 0, 4);
    fixNumberGeneratorForOddEvenNumberMatching(fours, 3);
    EXPECT_EQ(std::pair(fours->maxNumber(), fours->multiple), std::pair(100, 4));
    fixNumberGeneratorForOddEvenNumberMatching(fours, 2);
    EXPECT_EQ(std::pair(fours->maxNumber(), fours->multiple), std::pair(40, 2));
}

} // namespace
} // namespace bristlow
