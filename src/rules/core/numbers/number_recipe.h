// The one rule behind the counts of numbers, and what the rules that order numbers share with it. A recipe gives it its
// traits, its sentence, its numbers, its counter and where its numbers come from.
#pragma once

#include "rules/core/grid_filling.h"

#include <concepts>
#include <memory>
#include <optional>

namespace bristlow {

/// Whether List is a list that the items can make; false, not an error, for a type that is no list.
template <class List, class... Items>
constexpr bool isListOf()
{
    if constexpr (requires { typename List::value_type; })
        return (std::constructible_from<typename List::value_type, Items> && ...);
    else
        return false;
}

/// Known when the recipe is written, or read off the grid's generator once that is chosen: the digit it was made for.
template <class T>
class FromGenerator {
public:
    FromGenerator(T value) : read_([value = std::move(value)](const GeneratorInUse&) { return value; }) {}

    template <std::invocable<const GeneratorInUse&> Read>
    FromGenerator(Read read) : read_(std::move(read))
    {
    }

    /// The items of a list, such as the parameters of a chain.
    template <class... Items>
    requires(sizeof...(Items) > 0 && isListOf<T, Items...>()) FromGenerator(Items... items)
        : FromGenerator(T{std::move(items)...})
    {
    }

    T operator()(const GeneratorInUse& generator) const { return read_(generator); }

private:
    std::function<T(const GeneratorInUse&)> read_;
};

/// A number that a rule draws the first time it is asked for and then keeps, such as the digit that its sentence names.
/// Copies share it, so every part of a recipe sees the same number.
class DrawnOnce {
public:
    explicit DrawnOnce(std::function<int()> draw) : state_(std::make_shared<State>(State{std::move(draw), {}})) {}

    int operator()() const
    {
        if (!state_->value)
            state_->value = state_->draw();
        return *state_->value;
    }

private:
    struct State {
        std::function<int()> draw;
        std::optional<int> value;
    };
    std::shared_ptr<State> state_;
};

/// The grid's numbers, one for each block in reading order. EMPTY_BLOCK_NUMBER leaves a block blank.
using NumberFiller = std::function<Numbers(int blockCount, const GeneratorInUse& generator)>;

struct NumberCounter {
    OperatorPtr chain;
    /// One for each step of the chain.
    FromGenerator<Parameters> parameters = Parameters{};
};

/// Where the grid's numbers come from. By default, from the level's generator, whatever it offers.
struct GeneratorChoice {
    /// The level's generator is used only if it offers this.
    GeneratorInterface needs = GeneratorInterface::NONE;
    /// Used when the level's generator lacks what is needed.
    std::function<NumberGeneratorPtr()> fallback;
    /// Made for each grid and used whatever the level offers.
    std::function<NumberGeneratorPtr(int numRows, int numColumns)> own;
};

/// Written once for each rule object, so a number drawn for it lasts through its grid.
struct NumberRecipe {
    RuleTraits traits;
    FromGenerator<RuleSentence> sentence;
    NumberFiller filler;
    NumberCounter counter;
    GeneratorChoice generator;
};

using NumbersOf = std::function<Numbers(int count, const GeneratorInUse& generator)>;

/// So many numbers from one of the ways of drawing them that the grid's generator offers, such as
/// `drawnBy(&IOddEvenNumberGenerator::generateRandomEvenNumbers)`.
template <class Interface, class... Arguments>
NumbersOf drawnBy(Numbers (Interface::*draw)(int count, Arguments...) const, Arguments... arguments)
{
    return [=](int count, const GeneratorInUse& generator) {
        return (generator.as<Interface>().*draw)(count, arguments...);
    };
}

/// A count of the numbers that have a property or, in its mirror, of those that lack them. What is counted fills half
/// of the grid, up to about two thirds.
struct PropertyCount {
    NumbersOf with;
    NumbersOf without;
    /// False in the mirror.
    bool countsWith = true;
    /// Those without the property open the list that is shuffled, though they are still drawn second.
    bool withGoLast = false;

    /// Those with the property are drawn first, in the mirror as well.
    NumberFiller filler() const;

    /// Of the two marks that the chain gives a block, the one to count.
    template <class Mark>
    ParameterPtr countedMark(Mark markWith, Mark markWithout) const
    {
        return numberParameter(countsWith ? markWith : markWithout);
    }
};

class RecipeNumberRule : public BaseAbstractNumericOperatorCombinationTemplate {
public:
    RecipeNumberRule(int gridStyles, int resultStyles, NumberRecipe recipe);

    RuleTraits traits() const override { return recipe_.traits; }
    GeneratorInterface getMandatoryNumberGeneratorInterface() const override { return recipe_.generator.needs; }

protected:
    const NumberRecipe& recipe() const { return recipe_; }

    RuleSentence sentence() const override { return recipe_.sentence(generatorInUse()); }
    Parameters parameters() const override { return recipe_.counter.parameters(generatorInUse()); }
    Numbers generateNumbers(int numRows, int numColumns) override;
    NumberGeneratorPtr getOverrideNumberGeneratorToUse(int numRows, int numColumns) override;
    NumberGeneratorPtr getPrefferedNumberGeneratorToUse() override;

private:
    NumberRecipe recipe_;
};

template <NumberRecipe (*writeRecipe)()>
class NumberRule : public RecipeNumberRule {
public:
    NumberRule(int gridStyles, int resultStyles) : RecipeNumberRule(gridStyles, resultStyles, writeRecipe()) {}
};

} // namespace bristlow
