/*
 * Draws one box cell at a time from percentages. Emptiness and the box come first; a cell that is
 * not empty then gets its flips, its kind of character, a glyph and at last its typography. The
 * order matters, because the glyph is picked from the lists that suit the flips, case and letter
 * type already written into the cell. Each draw also moves the random sequence on, so reordering
 * or adding draws changes the grids that a given seed produces.
 */
#include "rules/text/boxes/random_cells.h"

#include "engine/core/random.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/util/util.h"
#include "rules/text/vocabulary/glyphs.h"

#include <algorithm>

namespace bristlow {
namespace {

using namespace Glyphs;

// All members are views of the same type and are filled by position, so two lists swapped by
// mistake would still compile.
struct GlyphSet {
    std::string_view all;
    std::string_view inverted;
    std::string_view mirrored;
    std::string_view vowels;
    std::string_view consonants;
    /// Only some capitals look right again when turned over both ways.
    std::string_view neverBothWays;
};

// The lists left out are empty views. Empty consonants tell drawGlyph that the set has no letter
// types, and an empty last list excludes nothing.
constexpr GlyphSet DIGITS{ALL_NUMBERS, INVERTED_ALLOWED_NUMBERS, MIRRORED_ALLOWED_NUMBERS};
constexpr GlyphSet CAPITALS{ALL_UPPERCASE,    INVERTED_ALLOWED_UPPERCASE, MIRRORED_ALLOWED_UPPERCASE,
                            VOWELS_UPPERCASE, CONSONANTS_UPPERCASE,       INVERTED_MIRRORED_EXCLUSION_LIST};
constexpr GlyphSet SMALL_LETTERS{ALL_LOWERCASE, INVERTED_ALLOWED_LOWERCASE, MIRRORED_ALLOWED_LOWERCASE,
                                 VOWELS_LOWERCASE, CONSONANTS_LOWERCASE};

// Writes one of two definite values, so a status drawn here is never left open.
template <class Status>
Status drawStatus(int percentage, Status hit, Status miss)
{
    return Util::getProbabilityBoolValue(percentage) ? hit : miss;
}

/// The glyphs that every list holds, in the order of the shortest one (the first of those as short).
std::string getCommonSubsetPossibleValues(const std::vector<std::string_view>& lists)
{
    // The lists must number at least one, since the result of min_element is dereferenced.
    // drawGlyph sees to that: it adds the full list when the cell has no flip, and a flip list
    // otherwise.
    const std::string_view shortest =
        *std::ranges::min_element(lists, {}, [](std::string_view list) { return list.size(); });
    std::string common;
    for (const char glyph : shortest)
        if (std::ranges::all_of(lists, [glyph](std::string_view list) { return contains(list, glyph); }))
            common += glyph;
    return common;
}

/// One that suits the cell's flips and its letter type; empty if there is none.
std::string drawGlyph(const GlyphSet& set, const BoxCell& cell)
{
    // Digits have no vowels or consonants. Without this test a digit would be matched against an
    // empty list and no candidate would be left.
    const bool hasLetterTypes = !set.consonants.empty();
    const bool isInverted = cell.invertedYAxisStatus == INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN;
    const bool isMirrored = cell.mirroredXAxisStatus == MIRRORED_X_AXIS_STATUS::MIRRORED;
    std::vector<std::string_view> lists;
    if (isInverted)
        lists.push_back(set.inverted);
    if (isMirrored)
        lists.push_back(set.mirrored);
    if (!isInverted && !isMirrored)
        lists.push_back(set.all);
    // With no letter type asked for, the full list narrows nothing: an upside-down capital is
    // still picked from all of the inverted ones.
    if (hasLetterTypes && !cell.letterTypeStatus)
        lists.push_back(set.all);
    else if (hasLetterTypes)
        lists.push_back(cell.letterTypeStatus == ALPHABET_LETTER_TYPE_STATUS::VOWEL ? set.vowels : set.consonants);
    std::string candidates = getCommonSubsetPossibleValues(lists);
    // A glyph may stand in both flip lists and still not suit both flips at once, so the overlap
    // alone is not enough here.
    if (isInverted && isMirrored)
        std::erase_if(candidates, [&](char glyph) { return contains(set.neverBothWays, glyph); });
    return candidates.empty() ? "" : std::string(1, Random::pick(candidates));
}

std::string getLetterString(const BoxCell& cell)
{
    // An open case is settled by an even draw for the glyph alone. The cell is const here, so its
    // case status stays open.
    const bool isSmall =
        cell.caseStatus ? cell.caseStatus == ALPHABET_CASE_STATUS::LOWERCASE : Random::range(0, 2) == 0;
    return drawGlyph(isSmall ? SMALL_LETTERS : CAPITALS, cell);
}

std::string getNumberString(const BoxCell& cell)
{
    return drawGlyph(DIGITS, cell);
}

void drawLetter(BoxCell& cell, const CellChances& chances)
{
    using enum ALPHABET_CASE_STATUS;
    using enum ALPHABET_LETTER_TYPE_STATUS;
    cell.contentTypeStatus = CONTENT_TYPE_STATUS::ALPHABET_ONLY;
    // A negative chance, like none at all, leaves the cell without a case or a letter type.
    if (chances.lowercaseProbability >= 0)
        cell.caseStatus = drawStatus(*chances.lowercaseProbability, LOWERCASE, UPPERCASE);
    if (chances.vowelProbability >= 0)
        cell.letterTypeStatus = drawStatus(*chances.vowelProbability, VOWEL, CONSONANT);
    // Comes after the case and letter type are set, as the glyph is chosen by them.
    cell.setText(getLetterString(cell));
}

void drawCharacter(BoxCell& cell, const CellChances& chances)
{
    using enum INVERTED_Y_AXIS_STATUS;
    using enum MIRRORED_X_AXIS_STATUS;
    // Both flips are settled before the character, because drawGlyph reads them for letters and
    // digits alike.
    cell.invertedYAxisStatus = drawStatus(chances.invertedProbability, UPSIDE_DOWN, RIGHT_SIDE_UP);
    cell.mirroredXAxisStatus = drawStatus(chances.mirroredProbability, MIRRORED, NOT_MIRRORED);
    if (LocalizationManager::isCurrentLanguageEnglish() &&
        Util::getProbabilityBoolValue(chances.letterProbabilityMax)) {
        drawLetter(cell, chances);
    } else {
        cell.contentTypeStatus = CONTENT_TYPE_STATUS::NUMBER_ONLY;
        cell.setText(getNumberString(cell));
    }
}

OrAny<ALIGNMENT_STATUS> drawAlignment(const CellChances& chances)
{
    // An empty optional compares as less than any number, so a missing bound and a negative one
    // both count as unbound.
    const auto isBound = [](std::optional<int> bound) { return bound >= 0; };
    if (!isBound(chances.leftAlignProbabilityMax) && !isBound(chances.centerAlignProbabilityMax) &&
        !isBound(chances.rightAlignProbabilityMax))
        return {};
    // The bounds are running tops, not separate chances, and must rise from left to right. With
    // 30, 60 and 90, a draw of 0 to 30 gives left, 31 to 60 centre, 61 to 90 right, and 91 to 100
    // leaves the alignment open. A missing bound fails its comparison and is passed over.
    const int draw = Random::range(0, 101);
    if (draw <= chances.leftAlignProbabilityMax)
        return ALIGNMENT_STATUS::LEFT;
    if (draw <= chances.centerAlignProbabilityMax)
        return ALIGNMENT_STATUS::CENTER;
    if (draw <= chances.rightAlignProbabilityMax)
        return ALIGNMENT_STATUS::RIGHT;
    return {};
}

void drawTypography(BoxCell& cell, const CellChances& chances)
{
    using enum STRIKETHROUGH_STATUS;
    using enum UNDERLINE_STATUS;
    using enum ITALIC_STATUS;
    constexpr int FULL_SIZE = 100;
    cell.strikethroughStatus = drawStatus(chances.strikeThroughProbability, STRIKETHROUGH, NO_STRIKETHROUGH);
    cell.underlineStatus = drawStatus(chances.underlineProbability, UNDERLINED, NOT_UNDERLINED);
    cell.italicStatus = drawStatus(chances.italicProbability, ITALIC, NON_ITALIC);
    cell.alignmentStatus = drawAlignment(chances);
    // The upper end of the range is exclusive, hence the + 1: sizes from 50 to 80 need range(50,
    // 81).
    cell.sizePercentage = Util::getProbabilityBoolValue(chances.sizePercentageProbability)
                              ? Random::range(chances.minSizePercentage, chances.maxSizePercentage + 1)
                              : FULL_SIZE;
}

} // namespace

BoxCell getCreationInfoHelper(const CellChances& chances)
{
    BoxCell cell;
    cell.setFontBasedOnContentStatus = true;
    cell.emptyStatus = drawStatus(chances.emptyProbability, EMPTY_STATUS::EMPTY, EMPTY_STATUS::NOT_EMPTY);
    // Drawn for empty cells too, so an empty cell can still be boxed. Its character and typography
    // statuses keep their defaults.
    cell.boxedStatus = drawStatus(chances.boxedProbability, BOXED_STATUS::BOXED, BOXED_STATUS::UNBOXED);
    if (cell.emptyStatus == EMPTY_STATUS::NOT_EMPTY) {
        drawCharacter(cell, chances);
        drawTypography(cell, chances);
    }
    return cell;
}

} // namespace bristlow
