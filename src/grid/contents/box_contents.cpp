/*
 * Draws box cells in two ways. The first content gives each cell its own node, with an outline, a
 * character and a flip as its statuses ask. The second joins the cells of a word into one label
 * per line and reads only their text and alignment. Both write with addBlockLabel in the style's
 * text colour.
 */
#include "grid/contents/box_contents.h"

#include "engine/scene/layout.h"
#include "engine/tween/node_tweens.h"
#include "foundation/text/text_util.h"
#include "grid/contents/block_label.h"
#include "grid/primitives/ui_rounded_rect.h"

namespace bristlow {
namespace {

constexpr float FLIP_DELAY = 0.3f;
constexpr float FLIP_SECONDS = 0.3f;
constexpr Vec2 UNFLIPPED{1, 1};

Vec2 flipOf(const BoxCell& box)
{
    // A cell that is both mirrored and upside down gets {-1, -1}, which looks like a half turn.
    return {box.mirroredXAxisStatus == MIRRORED_X_AXIS_STATUS::MIRRORED ? -1.f : 1.f,
            box.invertedYAxisStatus == INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN ? -1.f : 1.f};
}

std::string formattedText(const CellWord& word)
{
    std::string text;
    for (const BoxCell& cell : word)
        text += cell.getFormattedText();
    return text;
}

/// An aligned word keeps to half of the line, so that even a long one is seen to stand aside.
Anchors placeOf(const CellWord& word)
{
    // The last cell with an alignment decides for the word: LEFT, unset, RIGHT gives RIGHT.
    OrAny<ALIGNMENT_STATUS> alignment;
    for (const BoxCell& cell : word)
        if (cell.alignmentStatus)
            alignment = cell.alignmentStatus;

    if (alignment == ALIGNMENT_STATUS::LEFT)
        return {0, 0, 0.5, 1};
    if (alignment == ALIGNMENT_STATUS::RIGHT)
        return {0.5, 0, 1, 1};
    // An alignment other than left or right takes the middle half; a word without one has the
    // whole line.
    return alignment ? Anchors{0.25, 0, 0.75, 1} : Anchors{};
}

} // namespace

void NumberLetterBoxGridBlockContentInfo::draw(const Item& box, Node& cell, const GridStyle& style)
{
    if (box.boxedStatus == BOXED_STATUS::BOXED) {
        // The fill is clear so that only the stroke shows.
        auto& outline = cell.addChild("boxContainer").add<UIRoundedRect>(CLEAR_COLOR);
        outline.setCommonPercentageHeightRadius(0);
        outline.setStrokeColor(style.textColor);
        outline.setStrokeWidthPercentageWidthRadius(strokeWidthPercentage);
    }
    if (!box.text().empty()) {
        // At 0.05 the character gets 0.05 to 0.95 of the width and 0.1 to 0.9 of the height.
        const Vec2 inset{strokeWidthPercentage, 2 * strokeWidthPercentage};
        addBlockLabel(cell.addChild("textContainer", {inset, Vec2{1, 1} - inset}), box.getFormattedText(),
                      style.textColor);
    }
    // The scale belongs to the cell, so outline and character turn together, ending 0.6 seconds
    // after the tween starts. An unflipped cell gets no tween.
    if (const Vec2 flip = flipOf(box); flip != UNFLIPPED)
        addAppearTween(tweenScale(cell, flip, FLIP_SECONDS).delay(FLIP_DELAY));
}

void TextBasedNumberLetterBoxGridBlockContentInfo::addGridBlockContentUIElements(Node& parentContentContainer,
                                                                                 const GridStyle& gridStyle)
{
    if (gridBlockContentCreationInfo.empty())
        return;

    // A lone word gets a margin; several need the whole area.
    const Anchors area = gridBlockContentCreationInfo.size() == 1 ? Anchors{0.05, 0.15, 0.95, 0.85} : Anchors{};
    Node& lines = parentContentContainer.addChild("main_Parent", area);
    lines.add<VerticalLayout>(StackOptions{.spacing = spacing});
    for (const CellWord& word : gridBlockContentCreationInfo) {
        std::string text = formattedText(word);
        // Skipped before its row is made, so an empty word leaves no blank line.
        if (text.empty())
            continue;
        // An unset optional compares as less than any number, so it fails this test and is never
        // dereferenced.
        if (characterSpacing >= 0.f)
            text = TextUtil::getTextWithCharacterSpacing(text, *characterSpacing);
        // The outer node is the row that the layout arranges; the alignment goes on a child, where
        // it is measured within that row.
        Node& place = lines.addChild("textParentContainer").addChild("textContainer", placeOf(word));
        addBlockLabel(place, std::move(text), gridStyle.textColor);
    }
}

} // namespace bristlow
