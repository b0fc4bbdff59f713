/*
 * Builds rich text by wrapping strings in paired tags; each helper returns a new string that can
 * be passed to another. The two forms of tagged make nearly all the pairs, one for a bare tag and
 * one for a tag with a value. The font helpers all go through getTextWithFontTag with a fixed
 * font. getTimeString sits on top and joins numbers in the numeric font with localized units in
 * small capitals.
 */
#include "foundation/text/text_util.h"

#include "foundation/localization/localization_manager.h"

#include <fmt/core.h>

#include <algorithm>

namespace bristlow::TextUtil {
namespace {

std::string tagged(std::string_view tag, std::string_view text)
{
    return fmt::format("<{0}>{1}</{0}>", tag, text);
}

// The value goes only into the opening tag, and the closing tag repeats the bare name. A value
// that needs quotes must bring them along, as the font and alignment helpers do.
std::string tagged(std::string_view tag, std::string_view value, std::string_view text)
{
    return fmt::format("<{0}={1}>{2}</{0}>", tag, value, text);
}

/// The sign does not count as a digit.
std::string zeroPadded(int number, int digits)
{
    // The minus sign takes up one place of the width, so a negative number gets one more: -5 with
    // two digits has width 3 and gives -05.
    return fmt::format("{:0{}}", number, std::max(digits, 1) + (number < 0 ? 1 : 0));
}

std::string unitText(std::string_view text)
{
    return getTextWithCorrectFontTag(getSmallCapsText(text));
}

std::string amountOf(int amount, std::string_view unitKey)
{
    return getNumericTextWithCorrectFontTag(amount, 2) +
           unitText(" " + LocalizationManager::getLocalizedTextWrappedInCorrectFont(unitKey));
}

} // namespace

std::string getTextWithFontTag(std::string_view text, std::string_view fontName)
{
    return tagged("font", fmt::format("\"{}\"", fontName), text);
}

std::string getNumericTextWithCorrectFontTag(std::string_view text)
{
    return getTextWithFontTag(text, NUMERIC_FONT_ASSET);
}

std::string getNumericTextWithCorrectFontTag(int number, int precision)
{
    return getNumericTextWithCorrectFontTag(zeroPadded(number, precision));
}

std::string getFloatNumericTextWithCorrectFontTag(float number, int precision)
{
    // Rounds to the given decimals and keeps trailing zeros: 2.5 with precision 2 gives 2.50.
    return getNumericTextWithCorrectFontTag(fmt::format("{:.{}f}", number, precision));
}

std::string getTextWithCorrectFontTag(std::string_view text)
{
    return getTextWithFontTag(text, TEXT_FONT_ASSET);
}

std::string getTextWithCorrectOriginalWithoutZeroDescenderFontTag(std::string_view text)
{
    return getTextWithFontTag(text, TEXT_FONT_WITHOUT_ZERO_DESCENDER_ASSET);
}

std::string getTextWithZeroDescenderFontTag(std::string_view text)
{
    return getTextWithFontTag(text, TEXT_FONT_WITH_ZERO_DESCENDER_ASSET);
}

std::string getTimeTextWithCorrectFontTag(std::string_view text)
{
    return getTextWithFontTag(text, TIME_TEXT_LED_FORMAT_FONT_ASSET);
}

std::string getTextWithColor(std::string_view text, std::string_view colorCode)
{
    // The colour code is itself the opening tag, so the two ends have different names and tagged
    // cannot build this pair.
    return fmt::format("<{}>{}</color>", colorCode, text);
}

std::string getBoldText(std::string_view text)
{
    return tagged("b", text);
}

std::string getItalicText(std::string_view text)
{
    return tagged("i", text);
}

std::string getSmallCapsText(std::string_view text)
{
    return tagged("smallcaps", text);
}

std::string getUpperCaseText(std::string_view text)
{
    return tagged("uppercase", text);
}

std::string getLowerCaseText(std::string_view text)
{
    return tagged("lowercase", text);
}

std::string getUnderlinedText(std::string_view text)
{
    return tagged("u", text);
}

std::string getStrikethroughText(std::string_view text)
{
    return tagged("s", text);
}

std::string getPercentageSizeText(std::string_view text, int percentage)
{
    return tagged("size", fmt::format("{}%", percentage), text);
}

std::string getTextWithLineHeightPercentage(std::string_view text, int percentage)
{
    return tagged("line-height", fmt::format("{}%", percentage), text);
}

std::string getRightAlignedText(std::string_view text)
{
    return tagged("align", "\"right\"", text);
}

std::string getCenterAlignedText(std::string_view text)
{
    return tagged("align", "\"center\"", text);
}

std::string getLeftAlignedText(std::string_view text)
{
    return tagged("align", "\"left\"", text);
}

std::string getNoBreakText(std::string_view text)
{
    return tagged("nobr", text);
}

std::string getTextWithCharacterSpacing(std::string_view text, float em)
{
    return tagged("cspace", fmt::format("{:.2f}em", em), text);
}

std::string getTimeStringWithCorrectFontTag(int hours, int minutes)
{
    return getTimeTextWithCorrectFontTag(zeroPadded(hours, 2) + ":" + zeroPadded(minutes, 2));
}

std::string getTimeString(int seconds)
{
    // 3725 seconds split into 1 hour, 125 / 60 = 2 minutes, and 5 seconds.
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    std::string text;
    // Each larger part brings its own separator, so a part that is left out leaves no stray colon:
    // 3605 gives 01 hr : 05 sec.
    if (hours > 0)
        text += amountOf(hours, "hr") + unitText(" : ");
    if (minutes > 0)
        text += amountOf(minutes, "min") + unitText(" : ");
    // The seconds are added even when they are zero, so the text is never empty: 0 gives 00 sec.
    return text + amountOf(seconds % 60, "sec");
}

} // namespace bristlow::TextUtil
