// What a number generator can be asked for. A rule names the interface it needs, and gets a generator that has it.
#pragma once

#include <vector>

namespace bristlow {

using Numbers = std::vector<int>;

class INumberGenerator {
public:
    virtual ~INumberGenerator() = default;
    virtual Numbers generateRandomNumbers(int count) const = 0;
    virtual int generateRandomNumber() const = 0;
};

class IPositiveNumberGenerator {
public:
    virtual ~IPositiveNumberGenerator() = default;
    virtual Numbers generateRandomPositiveNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual int generateRandomPositiveNumber() const = 0;
};

class INegativeNumberGenerator {
public:
    virtual ~INegativeNumberGenerator() = default;
    virtual Numbers generateRandomNegativeNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual int generateRandomNegativeNumber() const = 0;
};

class IPositiveNegativeNumberGenerator : public IPositiveNumberGenerator, public INegativeNumberGenerator {
public:
    // Kept by design: nothing in the game calls it.
    virtual Numbers generateRandomPositiveNegativeNumbers(int count) const = 0;
};

class ILessThanNumberGenerator {
public:
    virtual ~ILessThanNumberGenerator() = default;
    virtual Numbers generateRandomLessThanNumbers(int count, int numberToCompare) const = 0;
};

class IGreaterThanNumberGenerator {
public:
    virtual ~IGreaterThanNumberGenerator() = default;
    virtual Numbers generateRandomGreaterThanNumbers(int count, int numberToCompare) const = 0;
};

class ILessThanGreaterThanNumberGenerator : public ILessThanNumberGenerator, public IGreaterThanNumberGenerator {};

class IOddNumberGenerator {
public:
    virtual ~IOddNumberGenerator() = default;
    virtual Numbers generateRandomOddNumbers(int count) const = 0;
    virtual int generateRandomOddNumber() const = 0;
};

class IEvenNumberGenerator {
public:
    virtual ~IEvenNumberGenerator() = default;
    virtual Numbers generateRandomEvenNumbers(int count) const = 0;
    virtual int generateRandomEvenNumber() const = 0;
};

class IOddEvenNumberGenerator : public IOddNumberGenerator, public IEvenNumberGenerator {
public:
    virtual Numbers generateRandomOddEvenNumbers(int count) const = 0;
};

class IMultipleNumberGenerator {
public:
    virtual ~IMultipleNumberGenerator() = default;
    virtual int getMultipleNumber() const = 0;
    virtual Numbers getRandomMultiplesOfNumber(int count) const = 0;
    virtual int getRandomMultipleOfNumber() const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getRandomNonMultiplesOfNumber(int count) const = 0;
    virtual int getRandomNonMultipleOfNumber() const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getConfusingNonMultiplesOfNumber(int count) const = 0;
    virtual int getConfusingNonMultipleOfNumber() const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getConfusingMultiplesOfNumber(int count) const = 0;
    virtual int getConfusingMultipleOfNumber() const = 0;
};

class IDigitContainingNumberGenerator {
public:
    virtual ~IDigitContainingNumberGenerator() = default;
    virtual Numbers getSingleDigitContainingNumbers(int count) const = 0;
    virtual Numbers getDoubleDigitContainingNumbers(int count) const = 0;
    virtual Numbers getTripleDigitContainingNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getFirstDigitContainingNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getNonFirstDigitContainingNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getLastDigitContainingNumbers(int count) const = 0;
    // Kept by design: nothing in the game calls it.
    virtual Numbers getNonLastDigitContainingNumbers(int count) const = 0;
    virtual Numbers getDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const = 0;
    virtual Numbers getFirstDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const = 0;
    virtual Numbers getNonFirstDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const = 0;
    virtual Numbers getLastDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const = 0;
    virtual Numbers getNonLastDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const = 0;
};

/// Names the interfaces that a rule can require.
enum class GeneratorInterface {
    NONE,
    /// INumberGenerator
    NUMBER,
    /// ILessThanGreaterThanNumberGenerator
    LESS_THAN_GREATER_THAN,
    /// IOddEvenNumberGenerator
    ODD_EVEN,
    /// IMultipleNumberGenerator
    MULTIPLE,
    /// IDigitContainingNumberGenerator
    DIGIT_CONTAINING,
};

} // namespace bristlow
