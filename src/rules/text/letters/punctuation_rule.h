// Count one punctuation mark among capitals, digits and the other marks.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe punctuationCount();

using PunctuationCountMatchOperatorCombination = CountRule<punctuationCount>;

} // namespace bristlow
