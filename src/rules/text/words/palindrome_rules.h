// Tell palindromes from words that are one letter away from being one.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe palindromeCount();
CountRecipe nonPalindromeCount();
CountRecipe blocksWithPalindromeCount();

using PalindromeCountMatchOperatorCombination = CountRule<palindromeCount>;
using NonPalindromeCountMatchOperatorCombination = CountRule<nonPalindromeCount>;
using BlocksWithPalindromeCountMatchOperatorCombination = CountRule<blocksWithPalindromeCount>;

} // namespace bristlow
