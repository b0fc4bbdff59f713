// The generators that draw from a plain range, or from a fixed pool.
#pragma once

#include "rules/core/generators/possible_number_generator.h"

namespace bristlow {

// Draws plain numbers from getPossibleNumbers(), which a subclass can replace, and odd or even
// ones straight from the range.
class GeneralNumberGenerator : public PossibleNumberGenerator, public IOddEvenNumberGenerator {
public:
    using PossibleNumberGenerator::PossibleNumberGenerator;

    NumberGeneratorPtr createShallowCopy() const override;
    Numbers generateRandomNumbers(int count) const override { return generateNumbers(count, getPossibleNumbers()); }
    int generateRandomNumber() const override { return generateNumber(getPossibleNumbers()); }

    Numbers generateRandomOddEvenNumbers(int count) const override;
    Numbers generateRandomOddNumbers(int count) const override;
    // Takes the batch route with a count of one, unlike generateRandomNumber. front() relies on
    // that batch not being empty.
    int generateRandomOddNumber() const override { return generateRandomOddNumbers(1).front(); }
    Numbers generateRandomEvenNumbers(int count) const override;
    int generateRandomEvenNumber() const override { return generateRandomEvenNumbers(1).front(); }

    // Overriding this changes the plain draws only; the odd and even pools call numbersBetween
    // themselves.
    virtual Numbers getPossibleNumbers() const { return numbersBetween(minNumber(), maxNumber()); }
    Numbers getPossibleEvenNumbers() const;
    Numbers getPossibleOddNumbers() const;
};

/// Its odd and even numbers still come from the range.
class PreSelectedNumberGenerator : public GeneralNumberGenerator {
public:
    // The bounds matter despite the fixed pool, because the odd and even draws use them.
    PreSelectedNumberGenerator(int minNumber, int maxNumber, int repeatProbability, Numbers pool)
        : GeneralNumberGenerator(minNumber, maxNumber, repeatProbability), preselectedNumbers(std::move(pool))
    {
    }

    NumberGeneratorPtr createShallowCopy() const override;
    // Returns a copy, so a caller cannot alter the pool through it.
    Numbers getPossibleNumbers() const override { return preselectedNumbers; }

    Numbers preselectedNumbers;
};

} // namespace bristlow
