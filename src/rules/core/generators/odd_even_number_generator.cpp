/*
 * Picks the odd numbers, the even ones or a mix according to the preferred kind, for a batch and
 * for a single number alike, so that code holding only a base pointer still gets that kind.
 */
#include "rules/core/generators/odd_even_number_generator.h"

#include "foundation/util/util.h"

namespace bristlow {

NumberGeneratorPtr OddEvenNumberGenerator::createShallowCopy() const
{
    // The copy takes over the range, the repeat chance and the preferred kind; changing its range
    // later leaves this generator's range alone.
    return std::make_shared<OddEvenNumberGenerator>(*this);
}

Numbers OddEvenNumberGenerator::generateRandomNumbers(int count) const
{
    switch (oddEvenNumberTypePreffered) {
    case NUMBER_TYPE::ODD: return generateRandomOddNumbers(count);
    case NUMBER_TYPE::EVEN: return generateRandomEvenNumbers(count);
    default: return generateRandomOddEvenNumbers(count);
    }
}

int OddEvenNumberGenerator::generateRandomNumber() const
{
    switch (oddEvenNumberTypePreffered) {
    case NUMBER_TYPE::ODD: return generateRandomOddNumber();
    case NUMBER_TYPE::EVEN: return generateRandomEvenNumber();
    // The choice is made anew on each call, so a run of single numbers need not be balanced.
    default: return Util::getProbabilityBoolValue(50) ? generateRandomOddNumber() : generateRandomEvenNumber();
    }
}

} // namespace bristlow
