/*
 * Chooses number generators and their settings by level or grid size. The level-based ones look up
 * a row in a tier table, sometimes pick a multiple at random, and build the generator from both.
 * The odd/even matching functions go the other way and adjust a generator that already exists, in
 * place.
 */
#include "rules/core/generators/number_generator_factories.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/multiple_number_generator.h"
#include "rules/core/generators/odd_even_number_generator.h"

#include <algorithm>
#include <limits>

namespace bristlow {
namespace {

// Closes each tier table, so that any level finds a row.
constexpr int EVERY_LEVEL = std::numeric_limits<int>::max();

struct PlainTier {
    int upToLevel;
    int maxNumber;
    int repeatProbability;
};

// The multiple is chosen between the smallest and the largest, and the numbers then go up to
// maxNumber.
struct MultipleTier {
    int upToLevel;
    int maxNumber;
    int smallestMultiple;
    int largestMultiple;
};

constexpr PlainTier GENERAL_TIERS[]{{1, 5, 15}, {EVERY_LEVEL, 10, 50}};
constexpr PlainTier ODD_EVEN_MATCHING_TIERS[]{{1, 10, 10}, {3, 25, 15}, {EVERY_LEVEL, 100, 25}};
constexpr MultipleTier MULTIPLE_TIERS[]{{1, 6, 2, 2}, {3, 9, 2, 2}, {EVERY_LEVEL, 15, 2, 4}};
constexpr MultipleTier MULTIPLE_MATCHING_TIERS[]{{2, 60, 2, 4}, {4, 100, 5, 9}, {EVERY_LEVEL, 100, 2, 9}};
constexpr MultipleTier ODD_EVEN_MATCHING_MULTIPLE_TIERS[]{{2, 40, 2, 3}, {EVERY_LEVEL, 100, 2, 9}};

template <class Tier, std::size_t COUNT>
const Tier& tierOf(const Tier (&tiers)[COUNT], int levelNum)
{
    // Finds the first row whose upToLevel is not below the level. In ODD_EVEN_MATCHING_TIERS,
    // level 3 gets 25 as its largest number and level 4 gets 100. Rows must ascend and end with
    // EVERY_LEVEL, or the search could run off the table and the dereference would be invalid.
    return *std::ranges::lower_bound(tiers, levelNum, {}, &Tier::upToLevel);
}

NumberGeneratorPtr multiplesFrom(int minNumber, const MultipleTier& tier)
{
    const int multiple = Random::range(tier.smallestMultiple, tier.largestMultiple + 1);
    return std::make_shared<MultipleNumberGenerator>(minNumber, tier.maxNumber, 0, multiple);
}

NumberGeneratorPtr poolUpTo(int maxNumber, int repeatProbability)
{
    return std::make_shared<PreSelectedNumberGenerator>(1, maxNumber, repeatProbability, numbersBetween(1, maxNumber));
}

} // namespace

NumberGeneratorPtr getNumberGeneratorForResultMatching(int levelNum)
{
    constexpr int GENERAL_UP_TO = 40;
    constexpr int MULTIPLES_UP_TO = 65;
    // The first level skips the roll, and its 0 always lands in the general band. Later a roll up
    // to 40 gives a general generator, 41 to 65 multiples, and anything higher odd/even.
    const int roll = levelNum <= 1 ? 0 : Random::range(0, 101);
    if (roll <= GENERAL_UP_TO)
        return getGeneralNumberGeneratorForResultMatching(levelNum);
    return roll <= MULTIPLES_UP_TO ? getMultipleNumberGeneratorForResultMatching(levelNum)
                                   : getOddEvenNumberGeneratorForResultMatching();
}

NumberGeneratorPtr getGeneralNumberGeneratorForResultMatching(int levelNum)
{
    const PlainTier& tier = tierOf(GENERAL_TIERS, levelNum);
    return std::make_shared<GeneralNumberGenerator>(1, tier.maxNumber, tier.repeatProbability);
}

NumberGeneratorPtr getMultipleNumberGeneratorForResultMatching(int levelNum)
{
    return multiplesFrom(1, tierOf(MULTIPLE_TIERS, levelNum));
}

NumberGeneratorPtr getOddEvenNumberGeneratorForResultMatching()
{
    constexpr int ODD_CHANCE = 40;
    const NUMBER_TYPE preferred = Util::getProbabilityBoolValue(ODD_CHANCE) ? NUMBER_TYPE::ODD : NUMBER_TYPE::EVEN;
    return std::make_shared<OddEvenNumberGenerator>(1, 10, 10, preferred);
}

NumberGeneratorPtr getNumberGeneratorForResultMatching(int rows, int columns)
{
    constexpr int SMALL_GRID = 4;
    constexpr int LARGEST_POOL_TOP = 4;
    constexpr int POOL_CHOICES = 3;
    // The product counts cells, so a 2 by 2 grid still counts as small while 2 by 3 does not. A
    // larger grid gets a top of 4, 3 or 2 for a choice of 0, 1 or 2.
    if (rows * columns <= SMALL_GRID)
        return poolUpTo(LARGEST_POOL_TOP, 30);
    // The first choice is the widest pool, and each after it one number narrower.
    return poolUpTo(LARGEST_POOL_TOP - Random::range(0, POOL_CHOICES), 50);
}

NumberGeneratorPtr getMultipleNumberGeneratorForMultipleNumberMatching(int levelNum)
{
    // Starts at 2, where the result matching multiples start at 1.
    return multiplesFrom(2, tierOf(MULTIPLE_MATCHING_TIERS, levelNum));
}

NumberGeneratorPtr getNumberGeneratorForOddEvenNumberMatching(int levelNum)
{
    NumberGeneratorPtr generator = getOddEvenNumberGeneratorForResultMatching();
    fixNumberGeneratorForOddEvenNumberMatching(generator, levelNum);
    return generator;
}

// Changes the caller's object, so everyone sharing the pointer sees the new range. A null pointer
// fails both casts, and it and other kinds of generator are left alone.
void fixNumberGeneratorForOddEvenNumberMatching(const NumberGeneratorPtr& numberGenerator, int levelNum)
{
    // Also matches a PreSelectedNumberGenerator, whose bounds then move while its fixed pool stays
    // the same.
    if (auto* general = dynamic_cast<GeneralNumberGenerator*>(numberGenerator.get())) {
        const PlainTier& tier = tierOf(ODD_EVEN_MATCHING_TIERS, levelNum);
        general->setMinNumber(1);
        general->setMaxNumber(tier.maxNumber);
        general->setRepeatProbability(tier.repeatProbability);
    } else if (auto* multiples = dynamic_cast<MultipleNumberGenerator*>(numberGenerator.get())) {
        // The repeat probability is left as it was, since these tiers carry none.
        const MultipleTier& tier = tierOf(ODD_EVEN_MATCHING_MULTIPLE_TIERS, levelNum);
        multiples->setMinNumber(1);
        multiples->setMaxNumber(tier.maxNumber);
        // A multiple within the tier's limit is kept: at level 1 a 2 or 3 stays, and from level 3
        // on so does anything up to 9.
        if (multiples->multiple > tier.largestMultiple)
            multiples->multiple = Random::range(tier.smallestMultiple, tier.largestMultiple);
    }
}

} // namespace bristlow
