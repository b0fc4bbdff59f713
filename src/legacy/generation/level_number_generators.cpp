#include "legacy/generation/level_number_generators.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "legacy/generation/level_tiers.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/generators/odd_even_number_generator.h"

namespace bristlow::legacy::GridCreationCombinationsDecider {
namespace {

struct PlainRange {
    int min;
    int max;
    int repeatProbability;
};

struct MultipleRange {
    int min;
    int max;
    int smallestMultiple;
    /// Not itself drawn.
    int multipleLimit;

    int drawMultiple() const { return Random::range(smallestMultiple, multipleLimit); }
};

constexpr Tier<PlainRange> GENERAL[]{{1, {1, 3, 15}}, {3, {1, 5, 35}}, {EVERY_LEVEL, {1, 10, 50}}};
constexpr Tier<PlainRange> ODD_EVEN[]{{1, {1, 6, 10}}, {3, {1, 8, 10}}, {EVERY_LEVEL, {1, 10, 10}}};
constexpr Tier<MultipleRange> MULTIPLES[]{{1, {1, 6, 2, 3}}, {3, {1, 9, 2, 3}}, {EVERY_LEVEL, {1, 15, 2, 5}}};
constexpr Tier<MultipleRange> MULTIPLES_TO_MATCH[]{
    {3, {2, 60, 2, 5}}, {6, {2, 100, 5, 10}}, {EVERY_LEVEL, {2, 100, 2, 10}}};
constexpr Tier<PlainRange> WIDENED[]{{2, {1, 10, 10}}, {5, {1, 25, 15}}, {EVERY_LEVEL, {1, 100, 25}}};
constexpr Tier<MultipleRange> WIDENED_MULTIPLES[]{
    {3, {1, 40, 2, 3}}, {6, {1, 60, 2, 5}}, {EVERY_LEVEL, {1, 100, 2, 9}}};

NumberGeneratorPtr multiplesIn(const MultipleRange& range)
{
    return std::make_shared<MultipleNumberGenerator>(range.min, range.max, 0, range.drawMultiple());
}

NumberGeneratorPtr preferring(NUMBER_TYPE parity, const PlainRange& range)
{
    return std::make_shared<OddEvenNumberGenerator>(range.min, range.max, range.repeatProbability, parity);
}

} // namespace

NumberGeneratorPtr getNumberGeneratorForResultMatching(int levelNum)
{
    constexpr int LAST_GENERAL_ROLL = 40;
    constexpr int LAST_MULTIPLES_ROLL = 65;
    if (levelNum > 1) {
        const int roll = Random::range(0, 101);
        if (roll > LAST_MULTIPLES_ROLL)
            return getOddEvenNumberGeneratorForResultMatching(levelNum);
        if (roll > LAST_GENERAL_ROLL)
            return getMultipleNumberGeneratorForResultMatching(levelNum);
    }
    return getGeneralNumberGeneratorForResultMatching(levelNum);
}

NumberGeneratorPtr getGeneralNumberGeneratorForResultMatching(int levelNum)
{
    const PlainRange range = onLevel(levelNum, GENERAL);
    return std::make_shared<GeneralNumberGenerator>(range.min, range.max, range.repeatProbability);
}

NumberGeneratorPtr getMultipleNumberGeneratorForResultMatching(int levelNum)
{
    return multiplesIn(onLevel(levelNum, MULTIPLES));
}

NumberGeneratorPtr getOddEvenNumberGeneratorForResultMatching(int levelNum)
{
    constexpr int ODD_CHANCE = 40;
    return Util::getProbabilityBoolValue(ODD_CHANCE) ? getOddNumberGeneratorForResultMatching(levelNum)
                                                     : getEvenNumberGeneratorForResultMatching(levelNum);
}

NumberGeneratorPtr getOddNumberGeneratorForResultMatching(int levelNum)
{
    return preferring(NUMBER_TYPE::ODD, onLevel(levelNum, ODD_EVEN));
}

NumberGeneratorPtr getEvenNumberGeneratorForResultMatching(int levelNum)
{
    return preferring(NUMBER_TYPE::EVEN, onLevel(levelNum, ODD_EVEN));
}

NumberGeneratorPtr getMultipleNumberGeneratorForMultipleNumberMatching(int levelNum)
{
    return multiplesIn(onLevel(levelNum, MULTIPLES_TO_MATCH));
}

void fixNumberGeneratorForOddEvenNumberMatching(const NumberGeneratorPtr& numberGenerator, int levelNum)
{
    if (auto* plain = dynamic_cast<GeneralNumberGenerator*>(numberGenerator.get())) {
        const PlainRange range = onLevel(levelNum, WIDENED);
        plain->setMinNumber(range.min);
        plain->setMaxNumber(range.max);
        plain->setRepeatProbability(range.repeatProbability);
    } else if (auto* multiples = dynamic_cast<MultipleNumberGenerator*>(numberGenerator.get())) {
        const MultipleRange range = onLevel(levelNum, WIDENED_MULTIPLES);
        multiples->setMinNumber(range.min);
        multiples->setMaxNumber(range.max);
        if (multiples->multiple > range.multipleLimit)
            multiples->multiple = range.drawMultiple();
    }
}

} // namespace bristlow::legacy::GridCreationCombinationsDecider
