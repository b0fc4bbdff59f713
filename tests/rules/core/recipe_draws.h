// The draws as the recipes spell them out, made straight on the game's source: what the game should draw, to hold
// its generators and rules to.
#pragma once

#include "engine/core/random.h"
#include "rules/core/generators/number_generator_interfaces.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace bristlow {
namespace recipe {

inline bool percent(int percentage)
{
    if (percentage < 1)
        return false;
    return percentage > 99 || Random::range(0, 101) <= percentage;
}

inline int at(const Numbers& pool)
{
    return pool.at(Random::range(0, static_cast<int>(pool.size())));
}

/// Each place first tests for a repeat; without one it takes a number not yet taken.
inline Numbers batch(int count, const Numbers& pool, int repeatPercent)
{
    Numbers unused = pool;
    Numbers numbers;
    for (int place = 0; place < count; ++place) {
        const bool repeats = percent(repeatPercent);
        if (repeats || unused.empty()) {
            numbers.push_back(at(pool));
        } else {
            const int taken = Random::range(0, static_cast<int>(unused.size()));
            numbers.push_back(unused[taken]);
            unused.erase(unused.begin() + taken);
        }
    }
    return numbers;
}

/// Both as one, shuffled from the end on a new standard generator.
inline Numbers shuffledApart(Numbers first, const Numbers& second)
{
    first.insert(first.end(), second.begin(), second.end());
    std::mt19937_64 apart = Random::newGenerator();
    for (auto n = first.size(); n >= 2; --n)
        std::swap(first[n - 1], first[apart() % n]);
    return first;
}

/// A quarter to three quarters, and at least one, of the first kind; then the rest of the second.
inline Numbers mix(int count, const std::function<Numbers(int)>& first, const std::function<Numbers(int)>& second)
{
    const int firstCount = std::max(Random::range(count / 4, count * 3 / 4), 1);
    const Numbers firsts = first(firstCount);
    return shuffledApart(firsts, second(count - firstCount));
}

inline Numbers once(int number)
{
    return {number};
}

inline int timesIn(int digit, int number)
{
    return static_cast<int>(std::ranges::count(std::to_string(number), static_cast<char>('0' + digit)));
}

/// The numbers of a range that hold the digit so many times (three stands for three or more), ascending.
inline Numbers holding(int digit, int times, int first, int last)
{
    Numbers numbers;
    for (int number = first; number <= last; ++number)
        if (std::min(timesIn(digit, number), 3) == times)
            numbers.push_back(number);
    return numbers;
}

inline Numbers ofLength(const Numbers& numbers, int length)
{
    Numbers kept;
    for (int number : numbers)
        if (std::ssize(std::to_string(number)) == length)
            kept.push_back(number);
    return kept;
}

/// The odd numbers of a range are 2k + 1 and the even ones 2k, for k between bounds worked out from its ends.
inline Numbers oddsBetween(int first, int last)
{
    Numbers numbers;
    for (int k = first / 2; k <= last / 2 - (last % 2 == 0 ? 1 : 0); ++k)
        numbers.push_back(2 * k + 1);
    return numbers;
}

inline Numbers evensBetween(int first, int last)
{
    Numbers numbers;
    for (int k = first / 2 + (first % 2 != 0 ? 1 : 0); k <= last / 2; ++k)
        numbers.push_back(2 * k);
    return numbers;
}

inline Numbers multiplesWhere(int multiple, int first, int last, bool multiples, const std::function<bool(int)>& test)
{
    Numbers numbers;
    for (int number = first; number <= last; ++number)
        if ((number % multiple == 0) == multiples && test(number))
            numbers.push_back(number);
    return numbers;
}

} // namespace recipe

} // namespace bristlow
