// Count the singular, or the plural, forms of a few nouns.
#pragma once

#include "rules/text/count_rule.h"

namespace bristlow {

CountRecipe singularWordCount();
CountRecipe pluralWordCount();

using SingularWordCountMatchOperatorCombination = CountRule<singularWordCount>;
using PluralWordCountMatchOperatorCombination = CountRule<pluralWordCount>;

} // namespace bristlow
