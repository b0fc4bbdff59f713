/*
 * Turns a recipe into a working rule: the constructor stores it and hands its chain to the
 * operators, and the overrides ask it for numbers and generators. PropertyCount::filler makes a
 * filler for such a recipe by splitting the blocks between numbers with a property and numbers
 * without it.
 */
#include "rules/core/numbers/number_recipe.h"

namespace bristlow {

NumberFiller PropertyCount::filler() const
{
    // Captures a copy of the whole struct, so the filler stays valid after the PropertyCount it
    // came from is gone.
    return [count = *this](int blockCount, const GeneratorInUse& generator) {
        const int counted = drawCountedShare(blockCount);
        // With 12 blocks and 7 counted, 7 numbers have the property; in the mirror the 7 counted
        // ones lack it, so 5 have it.
        const int withCount = count.countsWith ? counted : blockCount - counted;
        const Numbers drawnWith = count.with(withCount, generator);
        const Numbers drawnWithout = count.without(blockCount - withCount, generator);
        return count.withGoLast ? shuffledApartTogether(drawnWithout, drawnWith)
                                : shuffledApartTogether(drawnWith, drawnWithout);
    };
}

RecipeNumberRule::RecipeNumberRule(int gridStyles, int resultStyles, NumberRecipe recipe)
    : BaseAbstractNumericOperatorCombinationTemplate(gridStyles, resultStyles), recipe_(std::move(recipe))
{
    // Read from the member, because the parameter has already been moved from.
    leftOperator = rightOperator = topOperator = recipe_.counter.chain;
}

Numbers RecipeNumberRule::generateNumbers(int numRows, int numColumns)
{
    return recipe_.filler(numRows * numColumns, generatorInUse());
}

NumberGeneratorPtr RecipeNumberRule::getOverrideNumberGeneratorToUse(int numRows, int numColumns)
{
    // Calling an empty std::function would throw, so a recipe without a generator of its own
    // answers null.
    return recipe_.generator.own ? recipe_.generator.own(numRows, numColumns) : nullptr;
}

NumberGeneratorPtr RecipeNumberRule::getPrefferedNumberGeneratorToUse()
{
    return recipe_.generator.fallback ? recipe_.generator.fallback() : nullptr;
}

} // namespace bristlow
