// Count the blocks whose letters run up, or down, the alphabet.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe blocksWithAlphabeticalOrderLettersInWordCount();
CountRecipe blocksWithRevAlphaOrderLettersInWordCount();

using BlocksWithAlphabeticalOrderLettersInWordCountMatchOperatorCombination =
    CountRule<blocksWithAlphabeticalOrderLettersInWordCount>;
using BlocksWithRevAlphaOrderLettersInWordCountMatchOperatorCombination =
    CountRule<blocksWithRevAlphaOrderLettersInWordCount>;

} // namespace bristlow
