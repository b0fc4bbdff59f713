// Count the capitals, or the small letters, of words that mix both.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe upperCaseLetterCount();
CountRecipe lowerCaseLetterCount();

using UpperCaseLetterCountMatchOperatorCombination = CountRule<upperCaseLetterCount>;
using LowerCaseLetterCountMatchOperatorCombination = CountRule<lowerCaseLetterCount>;

} // namespace bristlow
