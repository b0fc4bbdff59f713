// Draws the odd or the even numbers of a range, unless it is asked for the other kind.
#pragma once

#include "rules/core/generators/general_number_generator.h"
#include "rules/core/number_codes.h"

namespace bristlow {

class OddEvenNumberGenerator : public GeneralNumberGenerator {
public:
    OddEvenNumberGenerator(int minNumber, int maxNumber, int repeatProbability, NUMBER_TYPE preferred)
        : GeneralNumberGenerator(minNumber, maxNumber, repeatProbability), oddEvenNumberTypePreffered(preferred)
    {
    }

    NumberGeneratorPtr createShallowCopy() const override;
    Numbers generateRandomNumbers(int count) const override;
    int generateRandomNumber() const override;
    // One draw over the kind: here a single number takes no repeat test, as a general generator's does.
    int generateRandomOddNumber() const override { return generateNumber(getPossibleOddNumbers()); }
    int generateRandomEvenNumber() const override { return generateNumber(getPossibleEvenNumbers()); }

    /// Anything but ODD and EVEN gives a mix.
    NUMBER_TYPE oddEvenNumberTypePreffered;
};

} // namespace bristlow
