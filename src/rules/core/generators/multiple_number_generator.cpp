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

Numbers MultipleNumberGenerator::generateRandomOddNumbers(int count) const
{
    const Numbers pool =
        parityOf(multiple) == NUMBER_TYPE::ODD ? getPossibleMultipleNumbers() : getPossibleNonMultipleNumbers();
    return generateNumbers(count, withParity(pool, NUMBER_TYPE::ODD));
}

Numbers MultipleNumberGenerator::generateRandomEvenNumbers(int count) const
{
    return generateNumbers(count, withParity(getPossibleMultipleNumbers(), NUMBER_TYPE::EVEN));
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
    return number >= 10 && getFirstDigit(number) == multiple;
}

bool MultipleNumberGenerator::isEndWithMultiple(int number) const
{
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
    if (!Util::getProbabilityBoolValue(50))
        std::swap(preferred, other);
    if (!preferred.empty())
        return generateNumber(preferred);
    return generateNumber(other.empty() ? pool : other);
}

Numbers MultipleNumberGenerator::confusingNumbers(int count, const Numbers& pool) const
{
    Numbers batch;
    const auto fillUpTo = [&](int size, const Numbers& source) {
        const Numbers more = generateNumbersIfAny(size - static_cast<int>(batch.size()), source);
        batch.insert(batch.end(), more.begin(), more.end());
    };
    const int startingCount = Random::range(0, count / 2);
    if (Util::getProbabilityBoolValue(50)) {
        fillUpTo(startingCount, startingWithMultiple(pool));
        fillUpTo(count, endingWithMultiple(pool));
    } else {
        fillUpTo(count - startingCount, endingWithMultiple(pool));
        fillUpTo(count, startingWithMultiple(pool));
    }
    return shuffledTogether(batch, generateNumbers(count - static_cast<int>(batch.size()), pool));
}

} // namespace bristlow
