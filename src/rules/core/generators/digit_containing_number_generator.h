// Draws numbers by where, and how often, they hold one digit.
#pragma once

#include "rules/core/generators/possible_number_generator.h"

namespace bristlow {

/// A draw comes back empty when the range has no number of its kind. It throws when only the length is missing.
class DigitContainingNumberGenerator : public PossibleNumberGenerator, public IDigitContainingNumberGenerator {
public:
    DigitContainingNumberGenerator(int selectedDigit, int minNumber, int maxNumber, int repeatProbability);

    int selectedDigit() const { return selectedDigit_; }

    NumberGeneratorPtr createShallowCopy() const override;
    Numbers generateRandomNumbers(int count) const override;
    int generateRandomNumber() const override;

    Numbers getSingleDigitContainingNumbers(int count) const override { return draw(count, Holds::ONCE); }
    Numbers getDoubleDigitContainingNumbers(int count) const override { return draw(count, Holds::TWICE); }
    Numbers getTripleDigitContainingNumbers(int count) const override { return draw(count, Holds::MORE_OFTEN); }
    // Kept by design: nothing in the game calls it.
    Numbers getFirstDigitContainingNumbers(int count) const override { return draw(count, Holds::FIRST); }
    // Kept by design: nothing in the game calls it.
    Numbers getNonFirstDigitContainingNumbers(int count) const override { return draw(count, Holds::NOT_FIRST); }
    // Kept by design: nothing in the game calls it.
    Numbers getLastDigitContainingNumbers(int count) const override { return draw(count, Holds::LAST); }
    // Kept by design: nothing in the game calls it.
    Numbers getNonLastDigitContainingNumbers(int count) const override { return draw(count, Holds::NOT_LAST); }

    Numbers getDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const override;
    Numbers getFirstDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const override;
    Numbers getNonFirstDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const override;
    Numbers getLastDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const override;
    Numbers getNonLastDigitContainingNumbersWithNumDigits(int count, int numDigitNumber) const override;

private:
    enum class Holds { ONCE, TWICE, MORE_OFTEN, FIRST, NOT_FIRST, LAST, NOT_LAST };

    bool holdsDigit(int number, Holds how) const;
    // Pools are made on demand: most generators serve one draw of one length, a tiny part of their range.
    Numbers poolBetween(int first, int last, Holds how) const;
    Numbers poolOfLength(int numDigits, Holds how) const;
    Numbers draw(int count, Holds how) const;
    Numbers drawOfLength(int count, int numDigits, Holds how) const;

    int selectedDigit_;
    int first_;
    int last_;
};

} // namespace bristlow
