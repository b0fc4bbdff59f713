/*
 * Makes numbers with a given first or last digit, and reads the digit of the generator in use.
 */
#include "rules/core/numbers/digit_place.h"

#include "engine/core/random.h"
#include "rules/core/generators/digit_containing_number_generator.h"

namespace bristlow {

int numberWithDigit(DigitPlace place, int digit, int numDigits)
{
    const DigitContainingNumberGenerator source(digit, 1, 10000, 0);
    const Numbers drawn = place == DigitPlace::FIRST ? source.getFirstDigitContainingNumbersWithNumDigits(1, numDigits)
                                                     : source.getLastDigitContainingNumbersWithNumDigits(1, numDigits);
    // Throws if the source yields no number.
    return drawn.at(0);
}

Numbers twoDigitNumbers(int count, DigitPlace place, const Numbers& digits)
{
    // The digit is picked anew for each number, so one result can mix several digits.
    return drawEach(count, [&] { return numberWithDigit(place, Random::pick(digits), 2); });
}

int selectedDigit(const GeneratorInUse& generator)
{
    // Asks for the concrete class, not the interface.
    return generator.as<DigitContainingNumberGenerator>().selectedDigit();
}

} // namespace bristlow
