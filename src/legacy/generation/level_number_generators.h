// The number ranges of the older generator, which the game no longer uses. They grow more slowly than today's.
#pragma once

#include "rules/core/generators/possible_number_generator.h"

namespace bristlow::legacy::GridCreationCombinationsDecider {

/// The generator of a whole level: a plain range on the first, and from then on any of the next three.
NumberGeneratorPtr getNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getGeneralNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getMultipleNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getOddEvenNumberGeneratorForResultMatching(int levelNum);

NumberGeneratorPtr getOddNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getEvenNumberGeneratorForResultMatching(int levelNum);
NumberGeneratorPtr getMultipleNumberGeneratorForMultipleNumberMatching(int levelNum);

/// Widens the range for a rule about odd and even. The generator may be null.
void fixNumberGeneratorForOddEvenNumberMatching(const NumberGeneratorPtr& numberGenerator, int levelNum);

} // namespace bristlow::legacy::GridCreationCombinationsDecider
