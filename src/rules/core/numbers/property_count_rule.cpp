/*
 * Fills a grid by drawing a counted share of the blocks, asking the subclass for numbers with and
 * without the property, and shuffling both together.
 */
#include "rules/core/numbers/property_count_rule.h"

namespace bristlow {

Numbers PropertyCountOperatorCombination::generateNumbers(int numRows, int numColumns)
{
    const int total = numRows * numColumns;
    const int counted = drawCountedShare(total);
    // With 12 blocks and 7 counted, the mirror asks for 5 numbers with the property and 7 without.
    const int withCount = countsProperty() ? counted : total - counted;
    // A statement of its own fixes the order of the draws, since C++ leaves the evaluation order
    // of function arguments open.
    const Numbers with = numbersWithProperty(withCount);
    return shuffledTogether(with, numbersWithoutProperty(total - withCount));
}

} // namespace bristlow
