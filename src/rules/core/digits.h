// The decimal digits of a number. The sign is not one of them.
#pragma once

#include <vector>

namespace bristlow {

/// 407 gives 4, 0, 7.
std::vector<int> getDigitsInNumber(int number);
int getDigitsCountInNumber(int number);
int getCountOfDigitsInNumber(int selectedDigit, int number);
int getFirstDigit(int number);
int getLastDigit(int number);

} // namespace bristlow
