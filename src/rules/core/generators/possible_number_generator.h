// The base of the generators that hand out the numbers of a grid: a range, and how readily a batch repeats itself.
#pragma once

#include "rules/core/generators/number_generator_interfaces.h"
#include "rules/core/number_codes.h"

#include <functional>
#include <memory>

namespace bristlow {

class PossibleNumberGenerator;
using NumberGeneratorPtr = std::shared_ptr<PossibleNumberGenerator>;

/// From `first` to `last`, both included.
Numbers numbersBetween(int first, int last);
/// Both lists as one, shuffled on a generator of its own, which takes nothing from the game's draws.
Numbers shuffledApartTogether(Numbers first, const Numbers& second);
Numbers withParity(Numbers numbers, NUMBER_TYPE parity);
/// So many draws that know nothing of each other.
Numbers drawEach(int count, const std::function<int()>& draw);

template <class Test>
Numbers numbersWhere(Numbers numbers, Test test)
{
    std::erase_if(numbers, std::not_fn(test));
    return numbers;
}

class PossibleNumberGenerator : public INumberGenerator,
                                public IPositiveNegativeNumberGenerator,
                                public ILessThanGreaterThanNumberGenerator {
public:
    PossibleNumberGenerator(int minNumber, int maxNumber, int repeatProbability)
        : minNumber_(minNumber), maxNumber_(maxNumber), repeatProbability_(repeatProbability)
    {
    }

    /// The range includes both ends.
    int minNumber() const { return minNumber_; }
    int maxNumber() const { return maxNumber_; }
    virtual void setMinNumber(int number) { minNumber_ = number; }
    virtual void setMaxNumber(int number) { maxNumber_ = number; }
    /// The chance, in percent, that a number of a batch is drawn with no regard to those before it.
    int repeatProbability() const { return repeatProbability_; }
    void setRepeatProbability(int percent) { repeatProbability_ = percent; }

    bool offers(GeneratorInterface interface) const;
    /// Every planned grid gets its own copy, which its rule is free to adjust.
    virtual NumberGeneratorPtr createShallowCopy() const = 0;

    // Kept by design: nothing in the game calls it.
    Numbers generateRandomPositiveNegativeNumbers(int count) const override;
    Numbers generateRandomPositiveNumbers(int count) const override;
    // Kept by design: nothing in the game calls it.
    int generateRandomPositiveNumber() const override { return makePositive(generateRandomNumber()); }
    Numbers generateRandomNegativeNumbers(int count) const override;
    // Kept by design: nothing in the game calls it.
    int generateRandomNegativeNumber() const override { return makeNegative(generateRandomNumber()); }
    Numbers generateRandomLessThanNumbers(int count, int numberToCompare) const override;
    Numbers generateRandomGreaterThanNumbers(int count, int numberToCompare) const override;

    // Both throw std::out_of_range when there is nothing to draw from.
    Numbers generateNumbers(int count, const Numbers& possibleNumbers) const;
    static int generateNumber(const Numbers& possibleNumbers);

    static int makePositive(int number);
    /// 0 becomes -1.
    static int makeNegative(int number);

protected:
    /// An empty pool gives an empty batch.
    Numbers generateNumbersIfAny(int count, const Numbers& possibleNumbers) const;

    using Draw = std::function<Numbers(int count)>;
    /// A shuffled batch of two kinds: a quarter to three quarters, and at least one, of the first.
    static Numbers generateMix(int count, const Draw& first, const Draw& second);

private:
    int minNumber_;
    int maxNumber_;
    int repeatProbability_;
};

} // namespace bristlow
