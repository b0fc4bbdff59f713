// The sentence of the box rule, put together from one clause for each attribute that is asked for.
#pragma once

#include "grid/model/box_cell.h"
#include "rules/sentences/rule_sentence.h"

namespace bristlow {

/// Already in the current language: it is translated clause by clause, not as a whole.
RuleSentence getRuleTextBasedOnMatchInfo(const BoxCell& matchInfo);

} // namespace bristlow
