// The one source of randomness. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace bristlow::Random {

void seed(std::uint64_t value);

/// From `min` up to but not including `max`. An empty or reversed range gives `min`.
int range(int min, int max);
/// Between `min` and `max`, both included.
float rangeFloat(float min, float max);

/// One of the items. Throws std::out_of_range when there is none.
template <class Items>
auto pick(const Items& items)
{
    if (std::empty(items))
        throw std::out_of_range("Cannot pick from an empty list");
    return *std::next(std::begin(items), range(0, static_cast<int>(std::size(items))));
}

template <class Items>
void shuffle(Items& items)
{
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
        std::iter_swap(std::begin(items) + last, std::begin(items) + range(0, last + 1));
}

} // namespace bristlow::Random
