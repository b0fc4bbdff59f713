/*
 * Builds fragments by layering flags: emphasisedNumber goes through emphasised, which uses
 * highlight and asValue, and OperatorCombinationsRuleText reads the flags later to choose colour,
 * case and placeholder.
 */
#include "rules/sentences/rule_sentence.h"

#include "foundation/text/text_util.h"
#include "rules/sentences/operator_combinations_rule_text.h"

namespace bristlow {

Fragment highlight(std::string text)
{
    Fragment fragment(std::move(text));
    fragment.isHighlighted = true;
    return fragment;
}

Fragment translated(std::string text)
{
    Fragment fragment = highlight(std::move(text));
    fragment.isTranslated = true;
    return fragment;
}

Fragment asValue(Fragment fragment)
{
    fragment.isValue = true;
    return fragment;
}

Fragment emphasised(const std::string& text)
{
    // The size tag becomes part of the text, so the colour is wrapped around it later.
    return asValue(highlight(
        TextUtil::getPercentageSizeText(text, OperatorCombinationsRuleText::importantTextLargerPercentageFontSize)));
}

Fragment emphasisedNumber(int number)
{
    return emphasised(TextUtil::getNumericTextWithCorrectFontTag(number));
}

} // namespace bristlow
