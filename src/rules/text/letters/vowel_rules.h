// Count vowels or consonants: all of them, or those that begin or end a word.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe vowelCount();
CountRecipe consonantCount();
CountRecipe firstLetterVowelCount();
CountRecipe firstLetterConsonantCount();
CountRecipe lastLetterVowelCount();
CountRecipe lastLetterConsonantCount();

using VowelCountMatchOperatorCombination = CountRule<vowelCount>;
using ConsonantCountMatchOperatorCombination = CountRule<consonantCount>;
using FirstLetterVowelCountMatchOperatorCombination = CountRule<firstLetterVowelCount>;
using FirstLetterConsonantCountMatchOperatorCombination = CountRule<firstLetterConsonantCount>;
using LastLetterVowelCountMatchOperatorCombination = CountRule<lastLetterVowelCount>;
using LastLetterConsonantCountMatchOperatorCombination = CountRule<lastLetterConsonantCount>;

} // namespace bristlow
