/*
 * Splits the range into odd and even numbers and draws from either part, or from both through
 * generateMix. The parts are rebuilt from the current bounds on each call, so a changed range
 * counts from the next draw.
 */
#include "rules/core/generators/general_number_generator.h"

namespace bristlow {

NumberGeneratorPtr GeneralNumberGenerator::createShallowCopy() const
{
    return std::make_shared<GeneralNumberGenerator>(*this);
}

Numbers GeneralNumberGenerator::generateRandomOddEvenNumbers(int count) const
{
    return generateMix(
        count, [this](int share) { return generateRandomOddNumbers(share); },
        [this](int share) { return generateRandomEvenNumbers(share); });
}

Numbers GeneralNumberGenerator::generateRandomOddNumbers(int count) const
{
    return generateNumbers(count, getPossibleOddNumbers());
}

Numbers GeneralNumberGenerator::generateRandomEvenNumbers(int count) const
{
    return generateNumbers(count, getPossibleEvenNumbers());
}

Numbers GeneralNumberGenerator::getPossibleEvenNumbers() const
{
    return withParity(numbersBetween(minNumber(), maxNumber()), NUMBER_TYPE::EVEN);
}

Numbers GeneralNumberGenerator::getPossibleOddNumbers() const
{
    return withParity(numbersBetween(minNumber(), maxNumber()), NUMBER_TYPE::ODD);
}

// Needed although the base class has one: the inherited version would build a plain
// GeneralNumberGenerator and lose the pool.
NumberGeneratorPtr PreSelectedNumberGenerator::createShallowCopy() const
{
    return std::make_shared<PreSelectedNumberGenerator>(*this);
}

} // namespace bristlow
