// Wraps texts in the tags that labels understand, so that numbers, words and times look the same everywhere.
// Nothing is escaped: tags nest.
#pragma once

#include "engine/text/fonts.h"

#include <string>
#include <string_view>

namespace bristlow::TextUtil {

inline constexpr const char* NUMERIC_FONT_ASSET = fonts::NUMBERS;
inline constexpr const char* TEXT_FONT_ASSET = fonts::WORDS;
inline constexpr const char* TEXT_FONT_WITHOUT_ZERO_DESCENDER_ASSET = fonts::WORDS;
inline constexpr const char* TEXT_FONT_WITH_ZERO_DESCENDER_ASSET = fonts::WORDS_WITHOUT_DESCENDER;
inline constexpr const char* TIME_TEXT_LED_FORMAT_FONT_ASSET = fonts::CLOCK;
inline constexpr const char* TEXT_HEADLINE_TITLE_FONT_NAME = fonts::HEADLINE;
inline constexpr const char* TEXT_GAME_NAME_TITLE_FONT_NAME = fonts::TITLE;
// Box cells: three unlike faces, so that C is never taken for c, nor O for 0, without a neighbour to compare with.
inline constexpr const char* UPPERCASE_TEXT_FONT_ASSET = "Box Capitals";
inline constexpr const char* LOWERCASE_TEXT_FONT_ASSET = "Box Small Letters";
inline constexpr const char* NUMBERS_OPCOMBO_GRIDBLOCK_FONT_ASSET = "Box Digits";

// --- Fonts ---

std::string getTextWithFontTag(std::string_view text, std::string_view fontName);
std::string getNumericTextWithCorrectFontTag(std::string_view text);
/// Padded with zeros to at least `precision` digits.
std::string getNumericTextWithCorrectFontTag(int number, int precision = 1);
/// With exactly `precision` decimals.
std::string getFloatNumericTextWithCorrectFontTag(float number, int precision);
std::string getTextWithCorrectFontTag(std::string_view text);
std::string getTextWithCorrectOriginalWithoutZeroDescenderFontTag(std::string_view text);
std::string getTextWithZeroDescenderFontTag(std::string_view text);
std::string getTimeTextWithCorrectFontTag(std::string_view text);

// --- Styles ---

/// The code includes its "#", as from Util::colorToHex.
std::string getTextWithColor(std::string_view text, std::string_view colorCode);
std::string getBoldText(std::string_view text);
std::string getItalicText(std::string_view text);
std::string getSmallCapsText(std::string_view text);
std::string getUpperCaseText(std::string_view text);
std::string getLowerCaseText(std::string_view text);
std::string getUnderlinedText(std::string_view text);
std::string getStrikethroughText(std::string_view text);
std::string getPercentageSizeText(std::string_view text, int percentage);
std::string getTextWithLineHeightPercentage(std::string_view text, int percentage);
std::string getRightAlignedText(std::string_view text);
std::string getCenterAlignedText(std::string_view text);
std::string getLeftAlignedText(std::string_view text);
std::string getNoBreakText(std::string_view text);
std::string getTextWithCharacterSpacing(std::string_view text, float em);

// --- Times ---

/// "07:05" in the clock font.
std::string getTimeStringWithCorrectFontTag(int hours, int minutes);
/// "01 hr : 02 min : 05 sec", without the hours or the minutes when there are none.
std::string getTimeString(int seconds);

} // namespace bristlow::TextUtil
