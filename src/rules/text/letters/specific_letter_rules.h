// Count one letter, or every letter but that one: anywhere, or where it begins or ends a word.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe specificLetterCount();
CountRecipe nonSpecificLetterCount();
CountRecipe firstLetterSpecificLetterCount();
CountRecipe firstLetterNonSpecificLetterCount();
CountRecipe lastLetterSpecificLetterCount();
CountRecipe lastLetterNonSpecificLetterCount();

using SpecificLetterCountMatchOperatorCombination = CountRule<specificLetterCount>;
using NonSpecificLetterCountMatchOperatorCombination = CountRule<nonSpecificLetterCount>;
using FirstLetterSpecificLetterCountMatchOperatorCombination = CountRule<firstLetterSpecificLetterCount>;
using FirstLetterNonSpecificLetterCountMatchOperatorCombination = CountRule<firstLetterNonSpecificLetterCount>;
using LastLetterSpecificLetterCountMatchOperatorCombination = CountRule<lastLetterSpecificLetterCount>;
using LastLetterNonSpecificLetterCountMatchOperatorCombination = CountRule<lastLetterNonSpecificLetterCount>;

} // namespace bristlow
