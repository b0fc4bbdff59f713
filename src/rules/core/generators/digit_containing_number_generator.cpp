/*
 * Builds pools of numbers that hold the selected digit in a given way, and leaves the drawing from
 * them to the base class. holdsDigit is the single test behind the pools; poolBetween applies it
 * to a span, and poolOfLength narrows that span to one digit count. The plain random draws at the
 * top pass this by and ignore the selected digit.
 */
#include "rules/core/generators/digit_containing_number_generator.h"

#include "engine/core/random.h"
#include "rules/core/digits.h"

#include <algorithm>
#include <cmath>

namespace bristlow {

// The bounds are also kept in first_ and last_, which limit the digit pools, while the plain draw
// asks minNumber() and maxNumber().
DigitContainingNumberGenerator::DigitContainingNumberGenerator(int selectedDigit, int minNumber, int maxNumber,
                                                               int repeatProbability)
    : PossibleNumberGenerator(minNumber, maxNumber, repeatProbability), selectedDigit_(selectedDigit),
      first_(minNumber), last_(maxNumber)
{
}

NumberGeneratorPtr DigitContainingNumberGenerator::createShallowCopy() const
{
    return std::make_shared<DigitContainingNumberGenerator>(*this);
}

Numbers DigitContainingNumberGenerator::generateRandomNumbers(int count) const
{
    return drawEach(count, [this] { return generateRandomNumber(); });
}

int DigitContainingNumberGenerator::generateRandomNumber() const
{
    return Random::range(minNumber(), maxNumber() + 1);
}

Numbers DigitContainingNumberGenerator::getDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const
{
    // The numbers holding the digit once come first, then twice, then more often: a draw takes a place in that list.
    Numbers pool;
    // With digit 7, two digits and a range of 1 to 99, the pool has the 17 numbers with a single 7
    // first, then 77, and nothing from the last round.
    for (const Holds how : {Holds::ONCE, Holds::TWICE, Holds::MORE_OFTEN}) {
        const Numbers ofKind = poolOfLength(numDigitNumber, how);
        pool.insert(pool.end(), ofKind.begin(), ofKind.end());
    }
    return generateNumbers(count, pool);
}

Numbers DigitContainingNumberGenerator::getFirstDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const
{
    return drawOfLength(count, numDigitNumber, Holds::FIRST);
}

Numbers DigitContainingNumberGenerator::getNonFirstDigitContainingNumbersWithNumDigits(int count,
                                                                                       int numDigitNumber) const
{
    return drawOfLength(count, numDigitNumber, Holds::NOT_FIRST);
}

Numbers DigitContainingNumberGenerator::getLastDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const
{
    return drawOfLength(count, numDigitNumber, Holds::LAST);
}

Numbers DigitContainingNumberGenerator::getNonLastDigitContainingNumbersWithNumDigits(int count,
                                                                                      int numDigitNumber) const
{
    return drawOfLength(count, numDigitNumber, Holds::NOT_LAST);
}

// A one-digit number has the same first and last digit, so 7 passes both FIRST and LAST for digit
// 7. MORE_OFTEN means three times or more.
bool DigitContainingNumberGenerator::holdsDigit(int number, Holds how) const
{
    switch (how) {
    case Holds::ONCE: return getCountOfDigitsInNumber(selectedDigit_, number) == 1;
    case Holds::TWICE: return getCountOfDigitsInNumber(selectedDigit_, number) == 2;
    case Holds::MORE_OFTEN: return getCountOfDigitsInNumber(selectedDigit_, number) > 2;
    case Holds::FIRST: return getFirstDigit(number) == selectedDigit_;
    case Holds::NOT_FIRST: return getFirstDigit(number) != selectedDigit_;
    case Holds::LAST: return getLastDigit(number) == selectedDigit_;
    case Holds::NOT_LAST: return getLastDigit(number) != selectedDigit_;
    }
    return false;
}

Numbers DigitContainingNumberGenerator::poolBetween(int first, int last, Holds how) const
{
    return numbersWhere(numbersBetween(first, last), [&](int number) { return holdsDigit(number, how); });
}

Numbers DigitContainingNumberGenerator::poolOfLength(int numDigits, Holds how) const
{
    // One-digit numbers start at 0, since 10 to the power 0 would give 1 and leave 0 out. The
    // powers must fit an int, so numDigits can be 9 at most.
    const int smallest = numDigits == 1 ? 0 : static_cast<int>(std::pow(10, numDigits - 1));
    const int largest = static_cast<int>(std::pow(10, numDigits)) - 1;
    // The length is clipped to the range: two digits in a range of 25 to 150 gives 25 to 99.
    // Negative numbers never get into these pools.
    return poolBetween(std::max(first_, smallest), std::min(last_, largest), how);
}

Numbers DigitContainingNumberGenerator::draw(int count, Holds how) const
{
    return generateNumbersIfAny(count, poolBetween(first_, last_, how));
}

Numbers DigitContainingNumberGenerator::drawOfLength(int count, int numDigits, Holds how) const
{
    const Numbers pool = poolOfLength(numDigits, how);
    // The whole range is searched only if the length has no match. For first digit 7 and two
    // digits, a range of 1 to 6 returns an empty list, but 1 to 60 holds 7 itself, so the empty
    // pool goes on to generateNumbers.
    return pool.empty() && poolBetween(first_, last_, how).empty() ? Numbers{} : generateNumbers(count, pool);
}

} // namespace bristlow
