// Turns a rule's wording into the two lines of rich text that the rule display shows: how to swipe, and what for.
#pragma once

#include "grid/model/grid_style_info.h"
#include "rules/core/rule_enums.h"
#include "rules/sentences/rule_sentence.h"

namespace bristlow::OperatorCombinationsRuleText {

/// In percent: the opening, and the values within a sentence.
inline constexpr int percentageFontSize = 100;
inline constexpr int importantTextLargerPercentageFontSize = 130;

struct OpeningOptions {
    RuleKind combinationType = RuleKind::ROW_OR_COLUMN;
    bool addMin1BlockText = false;
    bool addUniqueBlockText = false;
    bool addNewLineCharacterAtEnd = true;
};

/// The whole sentence in the current language; empty if it has no fragments.
std::string compose(const RuleSentence& sentence, const GridStyleInfo& styleInfo, OpeningOptions opening);

/// The swipe instruction and its tags.
std::string getOpeningText(const GridStyleInfo& styleInfo, const OpeningOptions& options);
// Kept by design: nothing in the game calls it.
std::string getNormalRuleFormattedText(const std::string& text, const GridStyleInfo& styleInfo);
// Kept by design: nothing in the game calls it.
std::string getHighlightedRuleFormattedText(const std::string& text, const GridStyleInfo& styleInfo);
std::string getNonEnglishFormattedRuleText(const std::string& text, const GridStyleInfo& styleInfo);

} // namespace bristlow::OperatorCombinationsRuleText
