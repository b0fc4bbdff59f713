/*
 * Turns a generator's range into batches of numbers by building a pool of candidates and drawing
 * from it. The pool draws end in generateNumbers, which avoids repeats as far as the pool and the
 * repeat chance allow, or in generateNumber, which takes one number freely. Batches with a sign go
 * another way: they come from the subclass's generateRandomNumbers and have their sign changed
 * afterwards. Mixed batches join two such draws and shuffle them.
 */
#include "rules/core/generators/possible_number_generator.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace bristlow {
namespace {

/// How far from a compared number the smaller and the greater numbers lie.
int reachAround(int number)
{
    constexpr int REACH_AROUND_ZERO = 5;
    // Doubling keeps the reach in step with the number: 10 reaches 20 either way, so the smaller
    // numbers are -10 to 9 and the greater ones 11 to 30. Doubling 0 would leave both pools empty,
    // hence its own reach.
    return number == 0 ? REACH_AROUND_ZERO : 2 * std::abs(number);
}

Numbers transformed(Numbers numbers, int (*change)(int))
{
    std::ranges::transform(numbers, numbers.begin(), change);
    return numbers;
}

} // namespace

Numbers numbersBetween(int first, int last)
{
    // A last number below the first gives an empty list instead of a negative size.
    Numbers numbers(std::max(last - first + 1, 0));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Numbers shuffledApartTogether(Numbers first, const Numbers& second)
{
    first.insert(first.end(), second.begin(), second.end());
    Random::shuffleApart(first);
    return first;
}

Numbers withParity(Numbers numbers, NUMBER_TYPE parity)
{
    return numbersWhere(std::move(numbers), [parity](int number) { return parityOf(number) == parity; });
}

Numbers drawEach(int count, const std::function<int()>& draw)
{
    Numbers numbers(std::max(count, 0));
    std::ranges::generate(numbers, draw);
    return numbers;
}

bool PossibleNumberGenerator::offers(GeneratorInterface interface) const
{
    switch (interface) {
    case GeneratorInterface::ODD_EVEN: return dynamic_cast<const IOddEvenNumberGenerator*>(this) != nullptr;
    case GeneratorInterface::MULTIPLE: return dynamic_cast<const IMultipleNumberGenerator*>(this) != nullptr;
    case GeneratorInterface::DIGIT_CONTAINING:
        return dynamic_cast<const IDigitContainingNumberGenerator*>(this) != nullptr;
    // Answered without a cast: LESS_THAN_GREATER_THAN, for one, is implemented by this base
    // itself.
    default: return true;
    }
}

Numbers PossibleNumberGenerator::generateRandomPositiveNegativeNumbers(int count) const
{
    return generateMix(
        count, [this](int share) { return generateRandomPositiveNumbers(share); },
        [this](int share) { return generateRandomNegativeNumbers(share); });
}

Numbers PossibleNumberGenerator::generateRandomPositiveNumbers(int count) const
{
    // The sign changes after the draw, so results can leave the range, and a batch with both -3
    // and 3 ends up with 3 twice.
    return transformed(generateRandomNumbers(count), makePositive);
}

Numbers PossibleNumberGenerator::generateRandomNegativeNumbers(int count) const
{
    return transformed(generateRandomNumbers(count), makeNegative);
}

Numbers PossibleNumberGenerator::generateRandomLessThanNumbers(int count, int numberToCompare) const
{
    return generateNumbers(count, numbersBetween(numberToCompare - reachAround(numberToCompare), numberToCompare - 1));
}

Numbers PossibleNumberGenerator::generateRandomGreaterThanNumbers(int count, int numberToCompare) const
{
    return generateNumbers(count, numbersBetween(numberToCompare + 1, numberToCompare + reachAround(numberToCompare)));
}

Numbers PossibleNumberGenerator::generateNumbers(int count, const Numbers& possibleNumbers) const
{
    // Drawn numbers leave this copy while the caller's pool stays whole. With a pool of 1, 2, 3
    // and a count of 5, if the repeat test never fires, the first three draws give each number
    // once and the last two are free.
    Numbers unused = possibleNumbers;
    Numbers batch;
    while (std::ssize(batch) < count) {
        // A repeat leaves the unused numbers as they are, so the same number can still be taken
        // from them later. With an empty pool and a positive count this branch is taken at once,
        // and generateNumber throws.
        if (Util::getProbabilityBoolValue(repeatProbability_) || unused.empty()) {
            batch.push_back(generateNumber(possibleNumbers));
            continue;
        }
        // The position is valid only because the upper bound of Random::range is left out.
        const auto drawn = unused.begin() + Random::range(0, static_cast<int>(unused.size()));
        batch.push_back(*drawn);
        unused.erase(drawn);
    }
    return batch;
}

Numbers PossibleNumberGenerator::generateNumbersIfAny(int count, const Numbers& possibleNumbers) const
{
    return possibleNumbers.empty() ? Numbers{} : generateNumbers(count, possibleNumbers);
}

int PossibleNumberGenerator::generateNumber(const Numbers& possibleNumbers)
{
    if (possibleNumbers.empty())
        throw std::out_of_range("The number generator has no number of the kind asked for");
    return Random::pick(possibleNumbers);
}

int PossibleNumberGenerator::makePositive(int number)
{
    return std::abs(number);
}

int PossibleNumberGenerator::makeNegative(int number)
{
    return number < 0 ? number : -std::max(number, 1);
}

Numbers PossibleNumberGenerator::generateMix(int count, const Draw& first, const Draw& second)
{
    if (count <= 0)
        return {};
    // For 8 numbers the bounds are 2 and 6. For 1 both bounds are 0, and the minimum of 1 gives
    // the single number to the first kind, while the second is asked for none.
    const int firstCount = std::max(Random::range(count / 4, count * 3 / 4), 1);
    Numbers numbers = first(firstCount);
    return shuffledApartTogether(std::move(numbers), second(count - firstCount));
}

} // namespace bristlow
