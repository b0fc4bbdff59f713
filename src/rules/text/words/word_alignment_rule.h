// Count the words that stand at the left, in the middle or at the right of their block.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe wordAlignmentCount();

using WordAlignmentCountMatchOperatorCombination = CountRule<wordAlignmentCount>;

} // namespace bristlow
