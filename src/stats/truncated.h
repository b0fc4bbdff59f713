// A float as a whole number, for values that may be out of range because they come from the save file.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace bristlow {

inline int truncatedToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace bristlow
