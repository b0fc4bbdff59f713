/*
 * Filters the range into multiples and non-multiples, then narrows those pools by parity or by a
 * leading or trailing digit equal to the multiple. The confusing draws prefer such look-alikes and
 * fall back on the full pool when there are none. Pools are computed on each call, so changes to
 * the bounds or to the multiple take effect at once.
 */
#include "rules/core/generators/multiple_number_generator.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/digits.h"

namespace bristlow {

NumberGeneratorPtr MultipleNumberGenerator::createShallowCopy() const
{
    return std::make_shared<MultipleNumberGenerator>(*this);
}

Numbers MultipleNumberGenerator::generateRandomOddEvenNumbers(int count) const
{
    return generateMix(
        count, [this](int share) { return generateRandomOddNumbers(share); },
        [this](int share) { return generateRandomEvenNumbers(share); });
}

Numbers MultipleNumberGenerator::oddNumbers() const
{
    // An even multiple has no odd multiples, so its odd numbers come from the non-multiples. For 3
    // in 1 to 15 the pool is 3, 9, 15; for 4 it is every odd number in the range.
    const Numbers pool =
        parityOf(multiple) == NUMBER_TYPE::ODD ? getPossibleMultipleNumbers() : getPossibleNonMultipleNumbers();
    return withParity(pool, NUMBER_TYPE::ODD);
}

Numbers MultipleNumberGenerator::evenNumbers() const
{
    return withParity(getPossibleMultipleNumbers(), NUMBER_TYPE::EVEN);
}

Numbers MultipleNumberGenerator::getPossibleMultipleNumbers() const
{
    return numbersWhere(numbersBetween(minNumber(), maxNumber()), [this](int number) { return isMultiple(number); });
}

Numbers MultipleNumberGenerator::getPossibleNonMultipleNumbers() const
{
    return numbersWhere(numbersBetween(minNumber(), maxNumber()), [this](int number) { return !isMultiple(number); });
}

bool MultipleNumberGenerator::isStartWithMultiple(int number) const
{
    // The multiple alone does not count as starting with itself: for 3, 36 passes but 3 does not.
    // A multiple above 9 can never equal one digit.
    return number >= 10 && getFirstDigit(number) == multiple;
}

bool MultipleNumberGenerator::isEndWithMultiple(int number) const
{
    // Here the multiple itself does count: for 3, both 3 and 63 pass, while 103 is too large.
    return number > 0 && number < 100 && getLastDigit(number) == multiple;
}

Numbers MultipleNumberGenerator::startingWithMultiple(const Numbers& pool) const
{
    return numbersWhere(pool, [this](int number) { return isStartWithMultiple(number); });
}

Numbers MultipleNumberGenerator::endingWithMultiple(const Numbers& pool) const
{
    return numbersWhere(pool, [this](int number) { return isEndWithMultiple(number); });
}

int MultipleNumberGenerator::confusingNumber(const Numbers& pool) const
{
    // Heads looks for one that starts with the multiple first.
    Numbers preferred = startingWithMultiple(pool);
    Numbers other = endingWithMultiple(pool);
    // Half the time the trailing look-alikes are tried first, so neither kind always wins.
    if (!Util::getProbabilityBoolValue(50))
        std::swap(preferred, other);
    // Each look is a batch of one, so it takes the repeat test as any batch does.
    Numbers found = generateNumbersIfAny(1, preferred);
    if (found.empty())
        found = generateNumbersIfAny(1, other);
    return found.empty() ? generateNumber(pool) : found.front();
}

Numbers MultipleNumberGenerator::confusingNumbers(int count, const Numbers& pool) const
{
    Numbers batch;
    // The size is a total for the batch, not an amount to add, so a later call makes up for what
    // an earlier one could not find.
    const auto fillUpTo = [&](int size, const Numbers& source) {
        const Numbers more = generateNumbersIfAny(size - static_cast<int>(batch.size()), source);
        batch.insert(batch.end(), more.begin(), more.end());
    };
    // At most half the batch is meant to start with the multiple. With a count of 6 and a
    // startingCount of 2, the second branch asks for 4 that end with it, then fills up to 6 with
    // ones that start with it.
    const int startingCount = Random::range(0, count / 2);
    if (Util::getProbabilityBoolValue(50)) {
        fillUpTo(startingCount, startingWithMultiple(pool));
        fillUpTo(count, endingWithMultiple(pool));
    } else {
        fillUpTo(count - startingCount, endingWithMultiple(pool));
        fillUpTo(count, startingWithMultiple(pool));
    }
    // Whatever is still missing comes from the full pool.
    return shuffledApartTogether(batch, generateNumbers(count - static_cast<int>(batch.size()), pool));
}

} // namespace bristlow
