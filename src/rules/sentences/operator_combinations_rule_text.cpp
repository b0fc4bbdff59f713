/*
 * Renders a RuleSentence as rich text in a grid's colours. compose is the entry point: it settles
 * the opening, has getOpeningText build the first line, and then takes one of two paths. In
 * English each fragment is coloured by its own flag and the pieces are joined. In other languages
 * the translation is looked up by key, the fragments supply just the values, and the rest takes
 * the highlight colour. LocalizationManager is asked for the language at several steps, so it must
 * not change during a call.
 */
#include "rules/sentences/operator_combinations_rule_text.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "rules/sentences/rule_text_colors.h"

#include <fmt/core.h>

#include <optional>

namespace bristlow::OperatorCombinationsRuleText {
namespace {

using namespace TextUtil;

// Goes in front of a tag and not after it, so the line does not end in spaces.
constexpr const char* TAG_GAP = "   ";

// The bracketed pieces of the opening. As with sentences, each one's name is its key.

RuleSentence getOpeningTextRowColumnBase()
{
    return {__func__, {"[SWIPE ", highlight("ROW"), " or ", highlight("COLUMN"), "]"}};
}

RuleSentence getOpeningTextRowOnlyBase()
{
    return {__func__, {"[SWIPE ", highlight("ROW ONLY"), "]"}};
}

RuleSentence getOpeningTextColumnOnlyBase()
{
    return {__func__, {"[SWIPE ", highlight("COLUMN ONLY"), "]"}};
}

RuleSentence getMin1BlockOfEachColorText()
{
    return {__func__, {"[", highlight("MIN 1 BLOCK "), "OF EACH COLOR", "]"}};
}

RuleSentence getAllUniqueBlocksText()
{
    return {__func__, {"[ALL ", highlight("UNIQUE"), " BLOCKS]"}};
}

std::optional<RuleSentence> swipeInstruction(RuleKind kind)
{
    switch (kind) {
    case RuleKind::ROW_ONLY: return getOpeningTextRowOnlyBase();
    case RuleKind::COLUMN_ONLY: return getOpeningTextColumnOnlyBase();
    case RuleKind::ROW_OR_COLUMN: return getOpeningTextRowColumnBase();
    }
    // A kind read from a bad number still gets its tags.
    return std::nullopt;
}

std::string colored(const Fragment& fragment, const GridStyleInfo& styleInfo)
{
    // The theme's colours are first made readable on the rule display's background. Asking again
    // for each fragment is cheap, because readableRuleTextColors keeps its last answer.
    const RuleTextColors colors = readableRuleTextColors(styleInfo);
    return getTextWithColor(fragment.text, Util::colorToHex(fragment.isHighlighted ? colors.highlight : colors.normal));
}

std::string formatted(const Fragment& fragment, const GridStyleInfo& styleInfo)
{
    const std::string text = colored(fragment, styleInfo);
    return fragment.isTranslated ? text : getSmallCapsText(text);
}

std::string openingPiece(const RuleSentence& piece, const GridStyleInfo& styleInfo)
{
    // English pieces are coloured one by one; a translation stays uncoloured here and gets its
    // colour in getOpeningText.
    std::string text;
    if (LocalizationManager::isCurrentLanguageEnglish())
        for (const Fragment& fragment : piece.fragments)
            text += colored(fragment, styleInfo);
    else
        text = LocalizationManager::getLocalizedTextWrappedInCorrectFont(piece.shortKey);
    return getPercentageSizeText(text, percentageFontSize);
}

std::string englishSentence(std::string text, const RuleSentence& sentence, const GridStyleInfo& styleInfo)
{
    for (const Fragment& fragment : sentence.fragments)
        text += formatted(fragment, styleInfo);
    return getTextWithCorrectFontTag(getBoldText(text));
}

std::string getNonEnglishFormattedRuleTextForKey(const std::string& opening, const RuleSentence& sentence,
                                                 const GridStyleInfo& styleInfo)
{
    // Order matters: the first value fills {0}, the next {1}. For "Count of Blocks with Numbers
    // Less than 5" the list holds just the formatted 5, and the translation replaces the other
    // fragments.
    LocalizationManager::Replacements values;
    for (const Fragment& fragment : sentence.fragments)
        if (fragment.isValue)
            values.push_back(formatted(fragment, styleInfo));
    const auto styled = [&](const std::string& text) {
        return getBoldText(getNonEnglishFormattedRuleText(text, styleInfo));
    };
    const std::string wording =
        styled(LocalizationManager::getLocalizedTextWrappedInCorrectFont(sentence.shortKey, values));
    return opening.empty() ? wording : styled(opening) + wording;
}

} // namespace

std::string compose(const RuleSentence& sentence, const GridStyleInfo& styleInfo, OpeningOptions opening)
{
    // A rule without wording gets no opening either, so the result is empty rather than a lone
    // swipe instruction.
    if (sentence.fragments.empty())
        return {};
    // The options were passed by value, so this change does not reach the caller.
    if (sentence.opening == RuleSentence::Opening::WITHOUT_MIN_1_BLOCK_TAG)
        opening.addMin1BlockText = false;
    const std::string firstLine =
        sentence.opening == RuleSentence::Opening::NONE ? "" : getOpeningText(styleInfo, opening);
    // Without a key there is nothing to look up, so the sentence takes the English path in any
    // language.
    const bool inEnglish = sentence.shortKey.empty() || LocalizationManager::isCurrentLanguageEnglish();
    return inEnglish ? englishSentence(firstLine, sentence, styleInfo)
                     : getNonEnglishFormattedRuleTextForKey(firstLine, sentence, styleInfo);
}

std::string getOpeningText(const GridStyleInfo& styleInfo, const OpeningOptions& options)
{
    const std::optional<RuleSentence> base = swipeInstruction(options.combinationType);
    std::string text = base ? openingPiece(*base, styleInfo) : "";
    if (options.addMin1BlockText)
        text += TAG_GAP + openingPiece(getMin1BlockOfEachColorText(), styleInfo);
    if (options.addUniqueBlockText)
        text += TAG_GAP + openingPiece(getAllUniqueBlocksText(), styleInfo);
    // The break goes in before the wrapping below, so it ends up inside the bold and font tags.
    if (options.addNewLineCharacterAtEnd)
        text += '\n';
    if (!LocalizationManager::isCurrentLanguageEnglish())
        return getTextWithZeroDescenderFontTag(getBoldText(getNonEnglishFormattedRuleText(text, styleInfo)));
    // The second line goes into a label of its own, so it has to open the font and the bold again.
    return fmt::format("{}<font=\"{}\"><b>", getTextWithZeroDescenderFontTag(getBoldText(text)), TEXT_FONT_ASSET);
}

std::string getNormalRuleFormattedText(const std::string& text, const GridStyleInfo& styleInfo)
{
    // The string converts to a Fragment with no flags set, which means the normal colour and small
    // capitals.
    return formatted(text, styleInfo);
}

std::string getHighlightedRuleFormattedText(const std::string& text, const GridStyleInfo& styleInfo)
{
    return formatted(highlight(text), styleInfo);
}

std::string getNonEnglishFormattedRuleText(const std::string& text, const GridStyleInfo& styleInfo)
{
    // A translation is one string with no marks for its normal parts, so all of it takes the
    // highlight colour. Calling colored rather than formatted leaves out the small capitals.
    return colored(highlight(text), styleInfo);
}

} // namespace bristlow::OperatorCombinationsRuleText
