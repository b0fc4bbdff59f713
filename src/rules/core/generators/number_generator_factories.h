// The generators that suit a level: their numbers grow as the game goes on.
#pragma once

#include "rules/core/generators/possible_number_generator.h"

namespace bristlow {

/// The generator of a whole level: a plain range on the first, and from then on any of the next three.
NumberGeneratorPtr getNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getGeneralNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getMultipleNumberGeneratorForResultMatching(int levelNum);
/// Prefers odd numbers two times in five, else even ones.
NumberGeneratorPtr getOddEvenNumberGeneratorForResultMatching();

/// Numbers so small that a whole line can be multiplied in one's head.
NumberGeneratorPtr getNumberGeneratorForResultMatching(int rows, int columns);
NumberGeneratorPtr getMultipleNumberGeneratorForMultipleNumberMatching(int levelNum);
/// For an odd/even rule whose level has no generator that knows odd from even.
NumberGeneratorPtr getNumberGeneratorForOddEvenNumberMatching(int levelNum);

/// Widens the range, as telling odd from even stays easy with large numbers. The generator may be null.
void fixNumberGeneratorForOddEvenNumberMatching(const NumberGeneratorPtr& numberGenerator, int levelNum);

} // namespace bristlow
