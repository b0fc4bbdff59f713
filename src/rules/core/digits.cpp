/*
 * Takes numbers apart by dividing by ten until nothing is left, with getLastDigit dropping the
 * sign.
 */
#include "rules/core/digits.h"

#include <algorithm>
#include <cstdlib>

namespace bristlow {

std::vector<int> getDigitsInNumber(int number)
{
    std::vector<int> digits;
    // The body runs before the test, so 0 still gives one digit.
    do {
        digits.push_back(getLastDigit(number));
        number /= 10;
    } while (number != 0);
    // Division yields the last digit first: 407 arrives as 7, 0, 4.
    std::ranges::reverse(digits);
    return digits;
}

int getDigitsCountInNumber(int number)
{
    int count = 1;
    while ((number /= 10) != 0)
        ++count;
    return count;
}

int getCountOfDigitsInNumber(int selectedDigit, int number)
{
    int count = 0;
    do {
        count += getLastDigit(number) == selectedDigit ? 1 : 0;
        number /= 10;
    } while (number != 0);
    return count;
}

int getFirstDigit(int number)
{
    while (number / 10 != 0)
        number /= 10;
    return std::abs(number);
}

int getLastDigit(int number)
{
    // The remainder is taken before abs, so even the smallest int cannot overflow here.
    return std::abs(number % 10);
}

} // namespace bristlow
