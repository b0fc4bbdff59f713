// Count all the letters of a line, or its words of one length.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe totalLettersCount();
CountRecipe blocksWithNLetterWordsCount();

using TotalLettersCountMatchOperatorCombination = CountRule<totalLettersCount>;
using BlocksWithNLetterWordsCountMatchOperatorCombination = CountRule<blocksWithNLetterWordsCount>;

} // namespace bristlow
