// The two digits of a number that rules look at.
#pragma once

#include "rules/core/operator_combination.h"
#include "rules/core/operators/numeric_operators.h"

namespace bristlow {

enum class DigitPlace { FIRST, LAST };

/// A random number of this length with this digit in this place.
int numberWithDigit(DigitPlace place, int digit, int numDigits);
/// Each has one of the digits in this place.
Numbers twoDigitNumbers(int count, DigitPlace place, const Numbers& digits);
/// The place's digit operator, then the steps.
template <class... Steps>
OperatorPtr chainOnDigit(DigitPlace place, const Steps&... steps)
{
    if (place == DigitPlace::FIRST)
        return chainOf(FirstDigitOperator{}, steps...);
    return chainOf(LastDigitOperator{}, steps...);
}
/// The digit that the grid's digit-containing generator was made for.
int selectedDigit(const GeneratorInUse& generator);

} // namespace bristlow
