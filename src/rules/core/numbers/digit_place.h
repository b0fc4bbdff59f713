// The two digits of a number that rules look at.
#pragma once

#include "rules/core/generators/number_generator_interfaces.h"

namespace bristlow {

enum class DigitPlace { FIRST, LAST };

/// A random number of this length with this digit in this place.
int numberWithDigit(DigitPlace place, int digit, int numDigits);
/// Each has one of the digits in this place.
Numbers twoDigitNumbers(int count, DigitPlace place, const Numbers& digits);

} // namespace bristlow
