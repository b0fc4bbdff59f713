// Draws the multiples of a number, and the numbers between them. A "confusing" one starts or ends with that number.
#pragma once

#include "rules/core/generators/possible_number_generator.h"

namespace bristlow {

class MultipleNumberGenerator : public PossibleNumberGenerator,
                                public IMultipleNumberGenerator,
                                public IOddEvenNumberGenerator {
public:
    MultipleNumberGenerator(int minNumber, int maxNumber, int repeatProbability, int multipleOf)
        : PossibleNumberGenerator(minNumber, maxNumber, repeatProbability), multiple(multipleOf)
    {
    }

    NumberGeneratorPtr createShallowCopy() const override;
    Numbers generateRandomNumbers(int count) const override { return getRandomMultiplesOfNumber(count); }
    int generateRandomNumber() const override { return getRandomMultipleOfNumber(); }

    int getMultipleNumber() const override { return multiple; }
    Numbers getRandomMultiplesOfNumber(int count) const override
    {
        return generateNumbers(count, getPossibleMultipleNumbers());
    }
    int getRandomMultipleOfNumber() const override { return generateNumber(getPossibleMultipleNumbers()); }
    // Kept by design: nothing in the game calls it.
    Numbers getRandomNonMultiplesOfNumber(int count) const override
    {
        return generateNumbers(count, getPossibleNonMultipleNumbers());
    }
    int getRandomNonMultipleOfNumber() const override { return generateNumber(getPossibleNonMultipleNumbers()); }
    // Where the range has no confusing number, these make do with plain ones.
    // Kept by design: nothing in the game calls it.
    Numbers getConfusingMultiplesOfNumber(int count) const override
    {
        return confusingNumbers(count, getPossibleMultipleNumbers());
    }
    int getConfusingMultipleOfNumber() const override { return confusingNumber(getPossibleMultipleNumbers()); }
    // Kept by design: nothing in the game calls it.
    Numbers getConfusingNonMultiplesOfNumber(int count) const override
    {
        return confusingNumbers(count, getPossibleNonMultipleNumbers());
    }
    int getConfusingNonMultipleOfNumber() const override { return confusingNumber(getPossibleNonMultipleNumbers()); }

    // Multiples too, except that an even number has no odd ones.
    Numbers generateRandomOddEvenNumbers(int count) const override;
    Numbers generateRandomOddNumbers(int count) const override { return generateNumbers(count, oddNumbers()); }
    // A single number is one draw over its kind, as a single multiple is.
    int generateRandomOddNumber() const override { return generateNumber(oddNumbers()); }
    Numbers generateRandomEvenNumbers(int count) const override { return generateNumbers(count, evenNumbers()); }
    int generateRandomEvenNumber() const override { return generateNumber(evenNumbers()); }

    int multiple;

private:
    bool isMultiple(int number) const { return multiple > 0 && number % multiple == 0; }
    bool isStartWithMultiple(int number) const;
    bool isEndWithMultiple(int number) const;
    Numbers getPossibleMultipleNumbers() const;
    Numbers getPossibleNonMultipleNumbers() const;
    Numbers oddNumbers() const;
    Numbers evenNumbers() const;
    Numbers startingWithMultiple(const Numbers& pool) const;
    Numbers endingWithMultiple(const Numbers& pool) const;
    int confusingNumber(const Numbers& pool) const;
    Numbers confusingNumbers(int count, const Numbers& pool) const;
};

} // namespace bristlow
