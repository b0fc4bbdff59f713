#include "engine/core/random.h"

#include <random>

namespace bristlow::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions: those are done by hand.
std::mt19937_64 generator;
std::uint64_t seedInUse = std::mt19937_64::default_seed;
std::uint32_t generatorsMade = 0;

} // namespace

void seed(std::uint64_t value)
{
    generator.seed(value);
    seedInUse = value;
    generatorsMade = 0;
}

std::mt19937_64 newGenerator()
{
    constexpr int HALF = 32;
    std::seed_seq sequence{static_cast<std::uint32_t>(seedInUse), static_cast<std::uint32_t>(seedInUse >> HALF),
                           ++generatorsMade};
    return std::mt19937_64(sequence);
}

int range(int min, int max)
{
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

float rangeFloat(float min, float max)
{
    constexpr int STEPS = 1 << 24;
    const double fraction = static_cast<double>(range(0, STEPS + 1)) / STEPS;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

} // namespace bristlow::Random
