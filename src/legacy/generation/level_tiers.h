// Tables of values that change with the level.
#pragma once

#include <algorithm>
#include <limits>

namespace bristlow::legacy {

/// Ends every table.
inline constexpr int EVERY_LEVEL = std::numeric_limits<int>::max();

template <class Value>
struct Tier {
    int upToLevel;
    Value value;
};

template <class Value, std::size_t COUNT>
Value onLevel(int levelNum, const Tier<Value> (&tiers)[COUNT])
{
    return std::ranges::lower_bound(tiers, levelNum, {}, &Tier<Value>::upToLevel)->value;
}

} // namespace bristlow::legacy
