/*
 * Checks which numbers the generators draw, by reducing batches to sets or matching them against
 * bounds. A pool gives each of its numbers once before it repeats when the repeat probability is
 * 0, so a batch larger than the pool shows the whole pool. The tests rely on this to compare pools
 * exactly instead of by chance.
 */
#include "rules/core/generators/general_number_generator.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using namespace testing;
using GeneralNumberGeneratorTest = SceneTest;

std::set<int> distinct(const Numbers& numbers)
{
    return {numbers.begin(), numbers.end()};
}

TEST_F(GeneralNumberGeneratorTest, RepeatsOnlyWhenAllowedOrWhenThePoolRunsOut)
{
    GeneralNumberGenerator generator(1, 20, 0);
    const Numbers batch = generator.generateRandomNumbers(25);
    EXPECT_THAT(batch, AllOf(SizeIs(25), Each(AllOf(Ge(1), Le(20)))));
    // Twenty numbers exhaust the pool of 1 to 20, so the last 5 of the batch have to be repeats.
    EXPECT_THAT(distinct({batch.begin(), batch.begin() + 20}), SizeIs(20));
    generator.setRepeatProbability(100);
    EXPECT_THAT(distinct(generator.generateRandomNumbers(20)), SizeIs(Lt(20)));
}

TEST_F(GeneralNumberGeneratorTest, EachKindOfNumberComesFromItsOwnPool)
{
    // Nine draws outnumber each pool below, so the sorted sets are the complete pools. The
    // positive pool holds the sizes of the chosen numbers, which turns -2 into 2.
    const PreSelectedNumberGenerator generator(1, 6, 0, {0, -2});
    EXPECT_THAT(distinct(generator.createShallowCopy()->generateRandomNumbers(9)), ElementsAre(-2, 0));
    EXPECT_THAT(distinct(generator.generateRandomPositiveNumbers(9)), ElementsAre(0, 2));
    EXPECT_THAT(distinct(generator.generateRandomNegativeNumbers(9)), ElementsAre(-2, -1));
    EXPECT_THAT(distinct(generator.generateRandomOddNumbers(9)), ElementsAre(1, 3, 5));
    EXPECT_THAT(distinct(generator.generateRandomEvenNumbers(9)), ElementsAre(2, 4, 6));
    EXPECT_THAT(distinct(generator.generateRandomLessThanNumbers(9, 0)), ElementsAre(-5, -4, -3, -2, -1));
    EXPECT_THAT(distinct(generator.generateRandomLessThanNumbers(9, 2)), ElementsAre(-2, -1, 0, 1));
    EXPECT_THAT(distinct(generator.generateRandomGreaterThanNumbers(9, -2)), ElementsAre(-1, 0, 1, 2));
}

TEST_F(GeneralNumberGeneratorTest, AMixHoldsBothKinds)
{
    const GeneralNumberGenerator generator(1, 10, 0);
    for (int round = 0; round < 20; ++round) {
        // Of 4 numbers 1 or 2 are above zero, so neither kind can be missing.
        EXPECT_THAT(generator.generateRandomPositiveNegativeNumbers(4),
                    AllOf(SizeIs(4), Contains(Gt(0)).Times(AnyOf(1, 2))));
        const Numbers pair = generator.generateRandomOddEvenNumbers(2);
        EXPECT_EQ((pair[0] + pair[1]) % 2, 1);
    }
}

TEST_F(GeneralNumberGeneratorTest, AnEmptyPoolIsAnError)
{
    EXPECT_THROW(GeneralNumberGenerator(5, 1, 0).generateRandomNumber(), std::out_of_range);
    EXPECT_THROW(GeneralNumberGenerator(2, 2, 0).generateRandomOddNumbers(1), std::out_of_range);
    // Asking for nothing succeeds even though this range has no odd number.
    EXPECT_THAT(GeneralNumberGenerator(2, 2, 0).generateRandomOddNumbers(0), IsEmpty());
}

} // namespace
} // namespace bristlow
