// One character of a letter, word or box block with all that sets its look, as a value.
// With only some attributes set, a cell describes what a rule looks for.
#pragma once

#include "grid/model/or_any.h"

#include <string>
#include <vector>

namespace bristlow {

enum class BOXED_STATUS { BOXED = 10, UNBOXED };
enum class INVERTED_Y_AXIS_STATUS { RIGHT_SIDE_UP = 10, UPSIDE_DOWN };
enum class MIRRORED_X_AXIS_STATUS { NOT_MIRRORED = 10, MIRRORED };
enum class ITALIC_STATUS { NON_ITALIC = 10, ITALIC };
enum class ALIGNMENT_STATUS { RIGHT = 10, CENTER, LEFT };
enum class STRIKETHROUGH_STATUS { NO_STRIKETHROUGH = 10, STRIKETHROUGH };
enum class UNDERLINE_STATUS { NOT_UNDERLINED = 10, UNDERLINED };
enum class EMPTY_STATUS { NOT_EMPTY = 10, EMPTY };
enum class CONTENT_TYPE_STATUS { ALPHABET_ONLY = 10, NUMBER_ONLY, ALPHABET_NUMBER_MIX, EMPTY };
enum class ALPHABET_CASE_STATUS { UPPERCASE = 10, LOWERCASE };
enum class ALPHABET_LETTER_TYPE_STATUS { VOWEL = 10, CONSONANT };

class NumberLetterBoxMixCreationGridBlockInfo {
public:
    NumberLetterBoxMixCreationGridBlockInfo() = default;
    explicit NumberLetterBoxMixCreationGridBlockInfo(std::string text) { setText(std::move(text)); }

    OrAny<BOXED_STATUS> boxedStatus;
    OrAny<INVERTED_Y_AXIS_STATUS> invertedYAxisStatus;
    OrAny<MIRRORED_X_AXIS_STATUS> mirroredXAxisStatus;
    OrAny<ITALIC_STATUS> italicStatus;
    OrAny<ALIGNMENT_STATUS> alignmentStatus;
    OrAny<STRIKETHROUGH_STATUS> strikethroughStatus;
    OrAny<UNDERLINE_STATUS> underlineStatus;
    OrAny<int> sizePercentage;
    OrAny<EMPTY_STATUS> emptyStatus;
    // These three are never derived from the text: whoever makes the cell sets them.
    OrAny<CONTENT_TYPE_STATUS> contentTypeStatus;
    OrAny<ALPHABET_CASE_STATUS> caseStatus;
    OrAny<ALPHABET_LETTER_TYPE_STATUS> letterTypeStatus;
    /// Chooses the font by content type and case.
    bool setFontBasedOnContentStatus = false;

    const std::string& text() const { return text_; }
    /// Sets `emptyStatus`. An empty text also unsets every attribute but the box and the underline.
    void setText(std::string text);
    /// The rich text that draws the cell; empty for an empty cell.
    std::string getFormattedText() const;

    /// Whether the cell has every attribute that the description sets. The text itself is not compared.
    static bool isNumberLetterBoxGridCreationInfoEqual(const NumberLetterBoxMixCreationGridBlockInfo& testInfo,
                                                       const NumberLetterBoxMixCreationGridBlockInfo& matchInfo);

private:
    void setStatusBasedOnText();

    std::string text_;
};

using BoxCell = NumberLetterBoxMixCreationGridBlockInfo;
/// The cells of one word, in reading order.
using CellWord = std::vector<BoxCell>;

} // namespace bristlow
