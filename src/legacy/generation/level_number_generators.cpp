/*
 * Makes the number generators for a level, with number ranges that widen as levels rise. For
 * arithmetic, a roll decides between a general generator, one for multiples and one that prefers a
 * parity. The planner later adapts a copy of that generator when a grid's rule needs odd and even
 * numbers. The ranges sit in small tier tables, apart from the code that builds the generators.
 */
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

    // The limit is left out of the draw: 2 and 3 always give 2, while 2 and 5 give 2, 3 or 4.
    int drawMultiple() const { return Random::range(smallestMultiple, multipleLimit); }
};

PlainRange getMinMaxRepeatProbNumbersForResultMatching_GeneralNumberGenerator(int levelNum)
{
    return onLevel<PlainRange>(levelNum, {{1, {1, 3, 15}}, {3, {1, 5, 35}}, {EVERY_LEVEL, {1, 10, 50}}});
}

PlainRange getMinMaxRepeatProbNumbersForResultMatching_OddEvenNumberGenerator(int levelNum)
{
    // Parity generators start with a wider range than general ones, up to 6 instead of 3, and keep
    // the same repeat value throughout.
    return onLevel<PlainRange>(levelNum, {{1, {1, 6, 10}}, {3, {1, 8, 10}}, {EVERY_LEVEL, {1, 10, 10}}});
}

MultipleRange getMinMaxRangeNumbersForResultMatching_MultipleNumberGenerator(int levelNum)
{
    return onLevel<MultipleRange>(levelNum, {{1, {1, 6, 2, 3}}, {3, {1, 9, 2, 3}}, {EVERY_LEVEL, {1, 15, 2, 5}}});
}

PlainRange getMinMaxRepeatProbNumbersForOddEvenNumberMatching_GeneralNumberGenerator(int levelNum)
{
    return onLevel<PlainRange>(levelNum, {{2, {1, 10, 10}}, {5, {1, 25, 15}}, {EVERY_LEVEL, {1, 100, 25}}});
}

MultipleRange getMinMaxRangeNumbersForOddEvenNumberMatching_MultipleNumberGenerator(int levelNum)
{
    return onLevel<MultipleRange>(levelNum, {{3, {1, 40, 2, 3}}, {6, {1, 60, 2, 5}}, {EVERY_LEVEL, {1, 100, 2, 9}}});
}

// The multiple is drawn once, when the generator is made, so its numbers share one multiple.
NumberGeneratorPtr multiplesIn(const MultipleRange& range)
{
    return std::make_shared<MultipleNumberGenerator>(range.min, range.max, 0, range.drawMultiple());
}

NumberGeneratorPtr preferring(NUMBER_TYPE parity, const PlainRange& range)
{
    return std::make_shared<OddEvenNumberGenerator>(range.min, range.max, range.repeatProbability, parity);
}

} // namespace

// Level 1 and below always get the general generator. Above that the roll has 101 values, 0 to
// 100: 0 to 40 give the general one, 41 to 65 multiples, and 66 to 100 a parity, which is 41, 25
// and 35 values.
NumberGeneratorPtr getNumberGeneratorForResultMatching(int levelNum)
{
    constexpr int LAST_GENERAL_ROLL = 40;
    constexpr int LAST_MULTIPLES_ROLL = 65;
    if (levelNum > 1) {
        const int roll = Random::range(0, 101);
        // The higher threshold has to be tested first, or the multiples branch would take these
        // rolls as well.
        if (roll > LAST_MULTIPLES_ROLL)
            return getOddEvenNumberGeneratorForResultMatching(levelNum);
        if (roll > LAST_GENERAL_ROLL)
            return getMultipleNumberGeneratorForResultMatching(levelNum);
    }
    return getGeneralNumberGeneratorForResultMatching(levelNum);
}

NumberGeneratorPtr getGeneralNumberGeneratorForResultMatching(int levelNum)
{
    const PlainRange range = getMinMaxRepeatProbNumbersForResultMatching_GeneralNumberGenerator(levelNum);
    return std::make_shared<GeneralNumberGenerator>(range.min, range.max, range.repeatProbability);
}

NumberGeneratorPtr getMultipleNumberGeneratorForResultMatching(int levelNum)
{
    return multiplesIn(getMinMaxRangeNumbersForResultMatching_MultipleNumberGenerator(levelNum));
}

// Odd and even share the same ranges; only the preferred parity differs.
NumberGeneratorPtr getOddEvenNumberGeneratorForResultMatching(int levelNum)
{
    constexpr int ODD_CHANCE = 40;
    return Util::getProbabilityBoolValue(ODD_CHANCE) ? getOddNumberGeneratorForResultMatching(levelNum)
                                                     : getEvenNumberGeneratorForResultMatching(levelNum);
}

NumberGeneratorPtr getOddNumberGeneratorForResultMatching(int levelNum)
{
    return preferring(NUMBER_TYPE::ODD, getMinMaxRepeatProbNumbersForResultMatching_OddEvenNumberGenerator(levelNum));
}

NumberGeneratorPtr getEvenNumberGeneratorForResultMatching(int levelNum)
{
    return preferring(NUMBER_TYPE::EVEN, getMinMaxRepeatProbNumbersForResultMatching_OddEvenNumberGenerator(levelNum));
}

NumberGeneratorPtr getMultipleNumberGeneratorForMultipleNumberMatching(int levelNum)
{
    // Numbers start at 2 here, not at 1 as in the other ranges. The middle tier draws multiples
    // from 5 to 9, and the last one from 2 to 9.
    constexpr Tier<MultipleRange> RANGES[]{{3, {2, 60, 2, 5}}, {6, {2, 100, 5, 10}}, {EVERY_LEVEL, {2, 100, 2, 10}}};
    return multiplesIn(onLevel(levelNum, RANGES));
}

// Changes the generator in place, so a caller that shares it must pass a copy, as generatorFor
// does. A generator of neither type below is left as it is.
void fixNumberGeneratorForOddEvenNumberMatching(const NumberGeneratorPtr& numberGenerator, int levelNum)
{
    if (auto* plain = dynamic_cast<GeneralNumberGenerator*>(numberGenerator.get())) {
        const PlainRange range = getMinMaxRepeatProbNumbersForOddEvenNumberMatching_GeneralNumberGenerator(levelNum);
        plain->setMinNumber(range.min);
        plain->setMaxNumber(range.max);
        plain->setRepeatProbability(range.repeatProbability);
    } else if (auto* multiples = dynamic_cast<MultipleNumberGenerator*>(numberGenerator.get())) {
        const MultipleRange range = getMinMaxRangeNumbersForOddEvenNumberMatching_MultipleNumberGenerator(levelNum);
        multiples->setMinNumber(range.min);
        multiples->setMaxNumber(range.max);
        // A multiple within the limit is kept, even one equal to it. With a limit of 3, a multiple
        // of 4 is redrawn and becomes 2; with a limit of 5 it stays 4.
        if (multiples->multiple > range.multipleLimit)
            multiples->multiple = range.drawMultiple();
    }
}

} // namespace bristlow::legacy::GridCreationCombinationsDecider
