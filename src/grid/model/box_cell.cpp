/*
 * Keeps a cell's attributes in step with its text, turns the cell into rich text and matches it
 * against a description. Setting the text also runs the status update, so emptiness follows from
 * the new text. Formatting passes the text through one TextUtil step after another, with the font
 * and bold applied last.
 */
#include "grid/model/box_cell.h"

#include "foundation/text/text_util.h"

namespace bristlow {
namespace {

const char* fontOf(const BoxCell& cell)
{
    // Without the flag, content type and case have no say in the font.
    if (cell.setFontBasedOnContentStatus) {
        if (cell.contentTypeStatus == CONTENT_TYPE_STATUS::NUMBER_ONLY)
            return TextUtil::NUMBERS_OPCOMBO_GRIDBLOCK_FONT_ASSET;
        // This asks whether a case is set at all; letters with no known case fall through to the
        // general font.
        if (cell.contentTypeStatus == CONTENT_TYPE_STATUS::ALPHABET_ONLY && cell.caseStatus)
            return cell.caseStatus == ALPHABET_CASE_STATUS::LOWERCASE ? TextUtil::LOWERCASE_TEXT_FONT_ASSET
                                                                      : TextUtil::UPPERCASE_TEXT_FONT_ASSET;
    }
    return TextUtil::TEXT_FONT_WITHOUT_ZERO_DESCENDER_ASSET;
}

std::string aligned(const std::string& text, ALIGNMENT_STATUS alignment)
{
    switch (alignment) {
    case ALIGNMENT_STATUS::RIGHT: return TextUtil::getRightAlignedText(text);
    case ALIGNMENT_STATUS::CENTER: return TextUtil::getCenterAlignedText(text);
    case ALIGNMENT_STATUS::LEFT: return TextUtil::getLeftAlignedText(text);
    }
    // Reached only by a value outside the enum.
    return text;
}

} // namespace

void BoxCell::setText(std::string text)
{
    text_ = std::move(text);
    setStatusBasedOnText();
}

void BoxCell::setStatusBasedOnText()
{
    if (text_.empty()) {
        // Only a box and an underline do not depend on a character.
        BoxCell blank;
        blank.boxedStatus = boxedStatus;
        blank.underlineStatus = underlineStatus;
        // The font flag outlives the text as well, so a cell that is filled again still goes by
        // its content status.
        blank.setFontBasedOnContentStatus = setFontBasedOnContentStatus;
        *this = blank;
    }
    // Has to follow the reset, which leaves the emptiness unset.
    emptyStatus = text_.empty() ? EMPTY_STATUS::EMPTY : EMPTY_STATUS::NOT_EMPTY;
}

std::string BoxCell::getFormattedText() const
{
    if (text_.empty())
        return {};

    std::string text = text_;
    if (italicStatus == ITALIC_STATUS::ITALIC)
        text = TextUtil::getItalicText(text);
    if (strikethroughStatus == STRIKETHROUGH_STATUS::STRIKETHROUGH)
        text = TextUtil::getStrikethroughText(text);
    if (underlineStatus == UNDERLINE_STATUS::UNDERLINED)
        text = TextUtil::getUnderlinedText(text);
    // An unset optional compares as less than any number, so unset and negative sizes are both
    // skipped and the dereference has a value. A size of 0 is still applied.
    if (sizePercentage >= 0)
        text = TextUtil::getPercentageSizeText(text, *sizePercentage);
    if (alignmentStatus)
        text = aligned(text, *alignmentStatus);
    if (caseStatus == ALPHABET_CASE_STATUS::LOWERCASE)
        text = TextUtil::getLowerCaseText(text);
    if (caseStatus == ALPHABET_CASE_STATUS::UPPERCASE)
        text = TextUtil::getUpperCaseText(text);
    return TextUtil::getBoldText(TextUtil::getTextWithFontTag(text, fontOf(*this)));
}

bool BoxCell::isNumberLetterBoxGridCreationInfoEqual(const BoxCell& testInfo, const BoxCell& matchInfo)
{
    // Each pointer to member reads the same field from both cells, and the fold stops at the first
    // that disagrees.
    const auto agrees = [&](auto... attributes) {
        return (statusTest(matchInfo.*attributes, testInfo.*attributes) && ...);
    };
    // Taken from the text, because a cell built without setText has no emptyStatus yet.
    const OrAny<EMPTY_STATUS> emptiness = testInfo.text_.empty() ? EMPTY_STATUS::EMPTY : EMPTY_STATUS::NOT_EMPTY;
    // A description with only ITALIC set accepts an italic cell whatever else it has, but rejects
    // one whose italicStatus is unset.
    return statusTest(matchInfo.emptyStatus, emptiness) &&
           agrees(&BoxCell::boxedStatus, &BoxCell::invertedYAxisStatus, &BoxCell::mirroredXAxisStatus,
                  &BoxCell::italicStatus, &BoxCell::alignmentStatus, &BoxCell::underlineStatus,
                  &BoxCell::strikethroughStatus, &BoxCell::sizePercentage, &BoxCell::contentTypeStatus,
                  &BoxCell::letterTypeStatus, &BoxCell::caseStatus);
}

} // namespace bristlow
