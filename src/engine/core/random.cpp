#include "engine/core/random.h"

#include <random>

namespace bristlow::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions: those are done by hand.
std::mt19937_64 generator;
std::uint64_t seedInUse = std::mt19937_64::default_seed;
std::uint64_t generatorsMade = 0;

/// Spreads numbers that lie close together far apart, so that generators made one after another do not start alike.
std::uint64_t mixed(std::uint64_t value)
{
    constexpr std::uint64_t STEP = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t FIRST_MULTIPLIER = 0xBF58476D1CE4E5B9ULL;
    constexpr std::uint64_t SECOND_MULTIPLIER = 0x94D049BB133111EBULL;
    value += STEP;
    value = (value ^ (value >> 30)) * FIRST_MULTIPLIER;
    value = (value ^ (value >> 27)) * SECOND_MULTIPLIER;
    return value ^ (value >> 31);
}

} // namespace

void seed(std::uint64_t value)
{
    generator.seed(value);
    seedInUse = value;
    generatorsMade = 0;
}

std::mt19937_64 newGenerator()
{
    // One mixed number is enough to start from, and costs far less than a seed sequence: some grids make one a block.
    return std::mt19937_64(mixed(seedInUse ^ mixed(++generatorsMade)));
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
