// The marker for "no number here": a blank block, a result that does not exist.
#pragma once

#include <limits>

namespace bristlow {

/// Never negate it or do arithmetic on it. Where it need not be stored, prefer std::optional.
inline constexpr int NO_NUMBER = std::numeric_limits<int>::min();

} // namespace bristlow
