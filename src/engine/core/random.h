// The one source of randomness. The same seed gives the same game on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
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

/// A standard generator beside the draws above, which it takes nothing from. Each one made since the last seed
/// starts from a place of its own, so the same seed makes the same ones in the same order.
std::mt19937_64 newGenerator();

/// From the end, as the other shuffle, but on the given generator.
template <class Items>
void shuffle(Items& items, std::mt19937_64& generator)
{
    const std::size_t size = std::size(items);
    for (std::size_t last = size > 0 ? size - 1 : 0; last > 0; --last)
        std::iter_swap(std::begin(items) + static_cast<std::ptrdiff_t>(last),
                       std::begin(items) + static_cast<std::ptrdiff_t>(generator() % (last + 1)));
}

/// On a new generator of its own, so that the draws above are left as they were.
template <class Items>
void shuffleApart(Items& items)
{
    std::mt19937_64 generator = newGenerator();
    shuffle(items, generator);
}

} // namespace bristlow::Random
