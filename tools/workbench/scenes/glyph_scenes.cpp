// Sheets of every glyph that a rule may vary, each beside its plain self, to check that a player can tell them apart.
#include "grid/block/grid_block.h"
#include "grid/contents/box_contents.h"
#include "kit/kit.h"
#include "rules/text/vocabulary/glyphs.h"
#include "rules/text/word_fillers.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

using namespace Glyphs;

// Eight columns take 8 * 84 + 7 * 5 = 707 of 720. The number is even, so a glyph and its changed
// twin always share a row, four pairs to each. Fourteen rows take 1241 of 1260, which makes room
// for 56 pairs.
Node& buildSheet()
{
    Node& sheet = kit::backdrop(sceneRoot(), "glyphs").node().addChild("sheet", kit::box(0, 10, 720, 1260));
    sheet.add<GridLayout>(GridOptions{.columns = 8, .spacing = {5, 5}, .cellSize = Vec2{84, 84}});
    return sheet;
}

void addBlock(Node& sheet, ContentPtr content, GridStyleId style)
{
    addGridBlock(sheet, {0, 0, std::move(content), GridStyles::getGridStyleForId(style)}).onAppearOnStage();
}

// Sorts the glyph by the lists of the rules' own vocabulary. A digit is in neither the lowercase
// list nor a list of its own for case, so it counts as UPPERCASE.
BoxCell plainCell(char glyph)
{
    BoxCell cell(std::string(1, glyph));
    cell.setFontBasedOnContentStatus = true;
    cell.contentTypeStatus =
        contains(ALL_NUMBERS, glyph) ? CONTENT_TYPE_STATUS::NUMBER_ONLY : CONTENT_TYPE_STATUS::ALPHABET_ONLY;
    cell.caseStatus =
        contains(ALL_LOWERCASE, glyph) ? ALPHABET_CASE_STATUS::LOWERCASE : ALPHABET_CASE_STATUS::UPPERCASE;
    return cell;
}

/// Plain in blue, then changed in red.
template <class Status>
void showPairs(std::initializer_list<std::string_view> lists, OrAny<Status> BoxCell::*attribute, Status status)
{
    Node& sheet = buildSheet();
    for (const std::string_view glyphs : lists) {
        for (const char glyph : glyphs) {
            // The vector copies the cell, so the change made afterwards doesn't reach the blue
            // block. Changing the attribute before the first addBlock would make both blocks
            // alike.
            BoxCell cell = plainCell(glyph);
            addBlock(sheet, std::make_shared<NumberLetterBoxGridBlockContentInfo>(std::vector{cell}),
                     GridStyleId::BLUE);
            // The one difference between the two cells, so whatever a player sees besides the
            // colour comes from this attribute.
            cell.*attribute = status;
            addBlock(sheet, std::make_shared<NumberLetterBoxGridBlockContentInfo>(std::vector{cell}), GridStyleId::RED);
        }
    }
}

void showMirrored(Simulation&)
{
    showPairs({MIRRORED_ALLOWED_NUMBERS, MIRRORED_ALLOWED_UPPERCASE, MIRRORED_ALLOWED_LOWERCASE},
              &BoxCell::mirroredXAxisStatus, MIRRORED_X_AXIS_STATUS::MIRRORED);
}

void showInverted(Simulation&)
{
    // The n is never turned over; it is here to be held against the inverted u.
    showPairs({INVERTED_ALLOWED_NUMBERS, INVERTED_ALLOWED_UPPERCASE, INVERTED_ALLOWED_LOWERCASE, "n"},
              &BoxCell::invertedYAxisStatus, INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN);
}

// Lowercase letters are not on this sheet.
void showItalic(Simulation&)
{
    showPairs({ALL_NUMBERS, ALL_UPPERCASE}, &BoxCell::italicStatus, ITALIC_STATUS::ITALIC);
}

void showCasesAndMarks(Simulation&)
{
    // Blue and red don't mean plain and changed here: blue blocks hold letters, red ones
    // punctuation.
    Node& sheet = buildSheet();
    // One index reads both lists, so they have to be in the same order, and the lowercase one at
    // least as long. Each block then shows a capital next to its own small letter.
    for (std::size_t i = 0; i < ALL_UPPERCASE.size(); ++i)
        addBlock(sheet, spacedWordContent({plainCell(ALL_UPPERCASE[i]), plainCell(ALL_LOWERCASE[i])}),
                 GridStyleId::BLUE);
    for (const Words::Punctuation& named : Words::punctuation)
        addBlock(sheet, spacedWordContent(Words::convertStringIntoGridBlockCreationInfo(std::string(2, named.mark))),
                 GridStyleId::RED);
}

const SceneEntry MIRRORED{"glyphs-mirrored", showMirrored};
const SceneEntry INVERTED{"glyphs-inverted", showInverted};
const SceneEntry ITALIC{"glyphs-italic", showItalic};
const SceneEntry CASES_AND_MARKS{"glyphs-cases-and-marks", showCasesAndMarks};

} // namespace
} // namespace bristlow
