// The two ratios that every level of the statistics offers.
#pragma once

#include <algorithm>

namespace bristlow {

/// Whole numbers are truncated.
template <class Number>
Number perGame(Number total, int games)
{
    return games < 1 ? Number{} : total / static_cast<Number>(games);
}

/// From 0 to 100.
inline double percentageOfTimeUsed(double taken, double given)
{
    return given > 0 ? std::min(1.0, taken / static_cast<float>(given)) * 100 : 0;
}

} // namespace bristlow
