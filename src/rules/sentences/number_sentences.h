// The sentences of the number rules. Each function's name is the key of its translations.
#pragma once

#include "rules/sentences/rule_sentence.h"

namespace bristlow {

RuleSentence getOddNumbersCountMatchRowColumnTextCondition();
RuleSentence getEvenNumbersCountMatchRowColumnTextCondition();

} // namespace bristlow
